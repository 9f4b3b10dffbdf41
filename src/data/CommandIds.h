#pragma once

// The numbers of the main window's commands, which pages and the document post to it.
enum : int {
    ID_REPORTS = 32771,
    ID_OPTIONS = 32772,
    ID_TEST = 32773,
    ID_WORDS = 32774,
    ID_START = 32775,
    ID_MISSINGLETTERS = 32790,
    ID_PRACTICE = 32791,
    ID_WORDSCRAMBLE = 32792,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FILE1 = 57616,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667,
};
