/*
 * Runs the analysis tool as a separate process on lines of a word and its misspelling, and checks
 * its standard output, exit status and standard error. CScratch makes a temporary folder, writes
 * the input files and a standard-input file into it, and runs the tool through the shell from
 * inside it with all three streams sent to files, which are then read back. Each SToolCase row
 * gives arguments, input, files, the expected output and status, and a part the error text must
 * contain. The Lines rows cover formats and options, and the Failures rows cover bad input and
 * usage errors.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

struct SRun
{
    std::string strOut;
    std::string strErr;
    // Stays -1 unless the tool exited normally.
    int nStatus = -1;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& content)
{
    // Binary mode, so carriage returns and invalid byte sequences reach the tool unchanged.
    std::ofstream(path, std::ios::binary) << content;
}

// A scratch folder holding the input files; the tool runs inside it, so arguments name them plainly.
class CScratch
{
public:
    CScratch()
    {
        std::string pattern = (fs::path(testing::TempDir()) / "orvex-analyse-XXXXXX").string();
        // mkdtemp fills in the six X's inside the buffer itself, which is why the pattern is a
        // modifiable string.
        m_path = ::mkdtemp(pattern.data());
    }
    ~CScratch() { fs::remove_all(m_path); }

    SRun Run(const std::string& arguments, const std::string& input,
             const std::vector<std::pair<std::string, std::string>>& files) const
    {
        for (const auto& [name, content] : files)
            WriteFile(m_path / name, content);
        WriteFile(m_path / "stdin", input);
        // The folder and tool paths are single-quoted for the shell, and each run's streams go to
        // files in its own folder.
        const std::string command = "cd '" + m_path.string() + "' && '" ORVEX_ANALYSE "' " + arguments +
                                    " <stdin >stdout 2>stderr";
        const int nWaitStatus = std::system(command.c_str());
        // A shell ended by a signal is not WIFEXITED, and its status becomes -1.
        return {ReadFile(m_path / "stdout"), ReadFile(m_path / "stderr"),
                WIFEXITED(nWaitStatus) ? WEXITSTATUS(nWaitStatus) : -1};
    }

private:
    fs::path m_path;
};

// The labels of all checks for one pair, in their order, as --per-check prints them after the result.
std::string Fields(const std::vector<std::string>& fields)
{
    // Each label is preceded by a tab, so empty labels still count: 24 empty labels give 24 tabs.
    std::string line;
    for (const std::string& field : fields)
        line += "\t" + field;
    return line;
}

struct SToolCase
{
    std::string strName;
    std::string strArguments;
    std::string strInput;
    std::vector<std::pair<std::string, std::string>> files;
    std::string strOut;
    int nStatus;
    std::string strErrPart;  // empty: nothing may be written to standard error

    // Names a parameter row by its case name rather than by dumping every field.
    friend void PrintTo(const SToolCase& c, std::ostream* os) { *os << c.strName; }
};

class AnalyseToolTest : public testing::TestWithParam<SToolCase>
{
};

TEST_P(AnalyseToolTest, PrintsOneResultPerLine)
{
    const SToolCase& c = GetParam();
    const SRun run = CScratch().Run(c.strArguments, c.strInput, c.files);
    EXPECT_EQ(run.strOut, c.strOut);
    EXPECT_EQ(run.nStatus, c.nStatus);
    // With no expected part the error stream must be empty; otherwise it only has to contain the
    // part, and the whole text is printed on failure.
    if (c.strErrPart.empty())
        EXPECT_EQ(run.strErr, "");
    else
        EXPECT_NE(run.strErr.find(c.strErrPart), std::string::npos) << run.strErr;
}

// Each input line gives one output line. A line with no tab is still analysed, as "rain" giving
// "ai", while an empty line gives "?". Only the first tab splits, so in "ab\tabc\tx" the second
// tab is part of the misspelling and is named as an extra letter.
INSTANTIATE_TEST_SUITE_P(Lines, AnalyseToolTest, testing::Values(
    SToolCase{"pairs on standard input", "", "believe\tbeleive\nfish\tfiss\ncat\tcat\n", {},
              "ie/ei:  ei to ie\nplurals:  no s, double s, sh\n?\n", 0, ""},
    SToolCase{"a line without a tab, an empty line", "", "rain\nballoon\n\n", {}, "ai\ndouble l, oo\n?\n", 0, ""},
    SToolCase{"carriage returns, no final newline", "", "Monday\tmonday\r\ncot\tcat", {},
              "capitalize\no not a\n", 0, ""},
    SToolCase{"UTF-8 both ways", "", "Élan\télan\na\ta😀😀\n東京\t东京\n", {},
              "capitalize\nextra letter 😀\n東 not 东\n", 0, ""},
    SToolCase{"a byte-order mark before the first line", "", "\xEF\xBB\xBFMonday\tmonday\n", {}, "capitalize\n", 0, ""},
    SToolCase{"the first tab splits", "", "ab\tabc\tx\n", {}, "extra letter c , \t , x\n", 0, ""},
    SToolCase{"files in order", "a.tsv b.tsv", "", {{"a.tsv", "cats\tcat\n"}, {"b.tsv", "have\thav\n"}},
              "plurals:  end s\nv final:  v to ve\n", 0, ""},
    SToolCase{"dash for standard input", "a.tsv - a.tsv", "cot\tcat\n", {{"a.tsv", "cats\tcat\n"}},
              "plurals:  end s\no not a\nplurals:  end s\n", 0, ""},
    SToolCase{"labels of every check", "--per-check", "tried\ttryed\nabc\n", {},
              "ie/ei:  ie, y final:  y to i" +
                  Fields({"ie/ei:  ie", "y final:  y to i", "", "", "i/ee/y/ey", "", "", "", "", "", "", "", "",
                          "", "", "", "", "", "", "", "", "i not y", "", ""}) +
                  "\n?" + Fields(std::vector<std::string>(24)) + "\n",
              0, ""}));

// An invalid line stops the tool with status 1 after the lines before it are printed, and the
// error names the source and line number. A missing file is reported after earlier files are
// printed, and an unknown option gives status 2 with no output.
INSTANTIATE_TEST_SUITE_P(Failures, AnalyseToolTest, testing::Values(
    SToolCase{"invalid byte on standard input", "", "cat\tcat\nca\xff\tcat\nx\n", {}, "?\n", 1,
              "standard input:2: invalid UTF-8"},
    SToolCase{"overlong form", "f.tsv", "", {{"f.tsv", "\xc0\xaf\n"}}, "", 1, "f.tsv:1: invalid UTF-8"},
    SToolCase{"overlong two-byte form", "f.tsv", "", {{"f.tsv", "\xc1\xbf\n"}}, "", 1, "f.tsv:1: invalid UTF-8"},
    SToolCase{"lead byte beyond any sequence", "f.tsv", "", {{"f.tsv", "\xf5\x80\x80\x80\n"}}, "", 1,
              "f.tsv:1: invalid UTF-8"},
    SToolCase{"encoded surrogate", "f.tsv", "", {{"f.tsv", "a\tb\n\xed\xa0\x80\n"}}, "a not b\n", 1, "f.tsv:2: invalid UTF-8"},
    SToolCase{"cut-off sequence", "f.tsv", "", {{"f.tsv", "a\t\xe2\x82\n"}}, "", 1, "f.tsv:1: invalid UTF-8"},
    SToolCase{"beyond U+10FFFF", "f.tsv", "", {{"f.tsv", "\xf4\x90\x80\x80\n"}}, "", 1, "f.tsv:1: invalid UTF-8"},
    SToolCase{"stray continuation byte", "f.tsv", "", {{"f.tsv", "a\x80\n"}}, "", 1, "f.tsv:1: invalid UTF-8"},
    SToolCase{"later file not read after an error", "f.tsv g.tsv", "",
              {{"f.tsv", "\x80\n"}, {"g.tsv", "cat\tcat\n"}}, "", 1, "f.tsv:1: invalid UTF-8"},
    SToolCase{"missing file", "a.tsv nothere.tsv", "", {{"a.tsv", "cot\tcat\n"}}, "o not a\n", 1,
              "cannot open nothere.tsv"},
    SToolCase{"unknown option", "--bogus", "cat\n", {}, "", 2, "unknown option --bogus"}));

// The help text must mention --per-check and list the checks in the order that option prints them,
// starting with these five.
TEST(AnalyseToolHelp, NamesTheChecksInTheirOrder)
{
    const SRun run = CScratch().Run("--help", "", {});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_NE(run.strOut.find("--per-check"), std::string::npos);
    EXPECT_NE(run.strOut.find("ie/ei, y final, e final, ie/y, i/ee/y/ey,"), std::string::npos) << run.strOut;
}

}  // namespace
