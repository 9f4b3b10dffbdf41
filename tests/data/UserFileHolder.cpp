// Plays another copy of the program: opens the user file (waiting for it like the program does),
// says "locked", holds it for the given time, then adds a user and writes the file.
// usage: userfile-holder FOLDER HOLD_MS NEW_USER

#include "data/UserFile.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;
    CUserFile users;
    users.m_waitPolicy = {400, std::chrono::milliseconds(25)};
    users.m_nHashIterations = 1000;
    if (!users.OpenUserFile(QString::fromLocal8Bit(argv[1])))
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
    users.ReadUsers();
    users.AddUser(QString::fromLocal8Bit(argv[3]), QString());
    return users.WriteUsers() ? 0 : 1;
}
