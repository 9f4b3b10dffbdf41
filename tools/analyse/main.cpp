// orvex-analyse: prints the misspelling analysis for each line "word<TAB>misspelling" (UTF-8) read
// from standard input or from the files named, one result per line, in order.

#include "Utf8.h"
#include "rules/SpellingRules.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr std::string_view kProgram = "orvex-analyse";

struct SOptions
{
    bool bPerCheck = false;
    std::vector<std::string> files;  // "-" is standard input
};

void PrintUsage(std::FILE* stream)
{
    std::fprintf(stream,
                 "Usage: %s [--per-check] [FILE...]\n"
                 "Reads lines \"word<TAB>misspelling\" in UTF-8 from the FILEs (or standard input, also\n"
                 "named -) and prints the spelling errors found in each misspelling, a line for each line.\n"
                 "A line without a tab is a word with an empty misspelling.\n\n"
                 "  --per-check  after each result print the label of every check, tab-separated, in\n"
                 "               this order:",
                 kProgram.data());
    // The check names, wrapped under the option's text.
    std::size_t nColumn = 26;
    // The count starts at 26 because the usage line ends with 15 spaces and "this order:". Names
    // are added while the line stays within 79 columns; a name that would pass that starts a new
    // line indented by 14 columns.
    for (const CSpellingRules::SCheck& check : CSpellingRules::GetChecks())
    {
        // Entries are compared by address, so only the list's final entry goes without a comma.
        const bool bLast = &check == &CSpellingRules::GetChecks().back();
        const std::string item = " " + std::string(check.strName) + (bLast ? "" : ",");
        if (nColumn + item.size() > 79)
        {
            std::fprintf(stream, "\n              ");
            nColumn = 14;
        }
        std::fprintf(stream, "%s", item.c_str());
        nColumn += item.size();
    }
    std::fprintf(stream, "\n  --help       show this text\n");
}

void PrintError(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram.data(), message.c_str());
}

// Returns the exit status when the arguments already decide it (help, a wrong option).
std::optional<int> ParseArguments(int argc, char* argv[], SOptions& options)
{
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        // After "--" every argument is a file, even one starting with a dash. A lone "-" always
        // names standard input.
        if (bOptionsEnded || argument == "-" || !argument.starts_with("-"))
            options.files.emplace_back(argument);
        else if (argument == "--")
            bOptionsEnded = true;
        else if (argument == "--per-check")
            options.bPerCheck = true;
        else if (argument == "--help")
        {
            PrintUsage(stdout);
            // Help ends parsing at once, so any later arguments, even wrong ones, are not checked.
            return 0;
        }
        else
        {
            PrintError("unknown option " + std::string(argument));
            PrintUsage(stderr);
            // A wrong option gives status 2, while a failure during analysis gives 1.
            return 2;
        }
    }
    if (options.files.empty())
        options.files.emplace_back("-");
    return std::nullopt;
}

// Appends the result for one decoded line and, when asked, each check's own label.
void AnalyseLine(CSpellingRules& rules, std::u16string_view line, bool bPerCheck, std::string& out)
{
    // Without a tab, npos makes the word the whole line and the misspelling empty. Only the first
    // tab splits, so "cat\tca\tt" gives the misspelling "ca\tt".
    const std::size_t nTab = line.find(u'\t');
    const std::u16string_view word = line.substr(0, nTab);
    const std::u16string_view misspelling = nTab == std::u16string_view::npos ? u"" : line.substr(nTab + 1);
    AppendUtf8(rules.GetSpellingErrors(word, misspelling), out);
    if (bPerCheck)
    {
        for (const CSpellingRules::SCheck& check : CSpellingRules::GetChecks())
        {
            out += '\t';
            // The checks take no arguments, so each label comes from the state the rules object
            // holds once GetSpellingErrors has run for this line.
            AppendUtf8((rules.*check.pfnCheck)(), out);
        }
    }
    out += '\n';
}

// Analyses every line of the stream; false (after saying why) when a line is not UTF-8 or the
// stream cannot be read to its end.
bool AnalyseStream(std::istream& in, const std::string& name, bool bPerCheck)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    CSpellingRules rules;
    std::string bytes;
    std::u16string line;
    std::string out;
    for (long nLine = 1; std::getline(in, bytes); ++nLine)
    {
        std::string_view content = bytes;
        // A byte order mark is dropped only at the start of a stream's first line. A trailing CR
        // is removed from every line, so CRLF input reads like LF input.
        if (nLine == 1 && content.starts_with(kByteOrderMark))
            content.remove_prefix(kByteOrderMark.size());
        if (content.ends_with('\r'))
            content.remove_suffix(1);
        if (!DecodeUtf8(content, line))
        {
            // Flushes the results already written so they appear before the error message, which
            // goes to unbuffered stderr.
            std::fflush(stdout);
            PrintError(name + ":" + std::to_string(nLine) + ": invalid UTF-8");
            return false;
        }
        out.clear();
        AnalyseLine(rules, line, bPerCheck, out);
        // Each line's result is written before the next line is read, so results for the lines
        // before an invalid one are kept.
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    // A getline that stops at the end of the file sets only eofbit and failbit; badbit means the
    // read itself failed.
    if (in.bad())
    {
        PrintError("cannot read " + name + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool AnalyseFile(const std::string& path, bool bPerCheck)
{
    if (path == "-")
        return AnalyseStream(std::cin, "standard input", bPerCheck);
    // The file is opened in binary mode so line endings reach the loop unchanged and the CR check
    // handles them.
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        PrintError("cannot open " + path + ": " + std::strerror(errno));
        return false;
    }
    return AnalyseStream(file, path, bPerCheck);
}

}  // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    SOptions options;
    if (const std::optional<int> status = ParseArguments(argc, argv, options))
        return *status;
    for (const std::string& path : options.files)
    {
        if (!AnalyseFile(path, options.bPerCheck))
            return 1;
    }
    // Buffered writes can fail when they are flushed, so the error flag is checked after this last
    // flush.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
    {
        PrintError(std::string("cannot write the results: ") + std::strerror(errno));
        return 1;
    }
    return 0;
}
