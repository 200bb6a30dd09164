#pragma once

#include "device/serialport.h"

// Sets one of the program's waits (an interval of globals.h, the command
// delay) for the life of the guard, then puts the old value back.
class ScopedWait
{
public:
    ScopedWait(int& wait, int ms)
        : m_wait(wait)
        , m_old(wait)
    {
        wait = ms;
    }
    ~ScopedWait() { m_wait = m_old; }
    ScopedWait(const ScopedWait&) = delete;
    ScopedWait& operator=(const ScopedWait&) = delete;

private:
    int& m_wait;
    int m_old;
};

// The serial port's write slack shortened for the life of the guard, for a
// test that runs into the bound but does not time the bound itself.
class ScopedWriteSlack
{
public:
    explicit ScopedWriteSlack(int ms)
        : m_old(SerialPort::writeSlackMs())
    {
        SerialPort::setWriteSlackMs(ms);
    }
    ~ScopedWriteSlack() { SerialPort::setWriteSlackMs(m_old); }
    ScopedWriteSlack(const ScopedWriteSlack&) = delete;
    ScopedWriteSlack& operator=(const ScopedWriteSlack&) = delete;

private:
    int m_old;
};
