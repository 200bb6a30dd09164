// Sets the access password of Zedizozeri from a prompt that does not echo.
//   zedizozeri-set-password          ask twice, store the salted hash
//   zedizozeri-set-password --clear  remove the stored password
#include "core/accesspassword.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

// Prompts twice on stderr for a new access password and stores it through AccessPassword::set only
// when both entries match; with --clear it removes the stored one instead. readHidden turns echo
// off only when stdin is a terminal whose settings could be read. It restores those settings after
// the line and strips a trailing carriage return, so piped input also works. Exit codes: 0 on
// success, 1 on a mismatch or a refused store, 2 for any other argument.
static std::string readHidden(const char* prompt)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios old {};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH drops input typed before the prompt, so it cannot end up in the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        std::fputs("\n", stderr);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--clear") == 0) {
        AccessPassword::clear();
        std::fprintf(stderr, "Access password removed from %s\n", qPrintable(AccessPassword::storePath()));
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s [--clear]\n", argv[0]);
        return 2;
    }
    const std::string first = readHidden("New access password: ");
    const std::string second = readHidden("Repeat it: ");
    // At end of input both reads return empty strings, which match, so set decides what an empty
    // password does.
    if (first != second) {
        std::fprintf(stderr, "The two entries differ; nothing was changed.\n");
        return 1;
    }
    QString error;
    if (!AccessPassword::set(QString::fromStdString(first), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::fprintf(stderr, "Access password stored in %s\n", qPrintable(AccessPassword::storePath()));
    return 0;
}
