#pragma once

#include <QByteArray>
#include <QString>

// Makes the log copy of the chunks read from the device: the value of a
// LoRaWAN application key (what follows "ATCAPPKEY" up to the line end) never
// reaches it, also when the answer is torn between reads, the key name
// included. Lines and names are read as the line splitter reads them: only LF
// ends a line, and CR, NUL and blanks inside a name do not break it. NUL
// bytes are left out; CR LF pairs are shown as "[CR][LF]".
class ChunkLog
{
public:
    QString loggedCopy(const QByteArray& chunk);
    void reset();

    // True while the last chunk ended inside a key value.
    bool keyLineOpen() const { return m_keyLineOpen; }

private:
    bool m_keyLineOpen = false;
    // The last characters of the current line (blanks and CRs skipped), to
    // find a key name torn between two chunks.
    QString m_recent;
};
