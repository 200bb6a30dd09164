/*
 * Writes a hex salt, a hex PBKDF2-SHA256 key of 32 bytes and the round count into the access
 * password's settings file. It syncs before reading the status, so a failed write shows up as
 * false.
 */
#include "quickpassword.h"

#include "core/accesspassword.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QSettings>

bool storeQuickPassword(const QString& password, int rounds)
{
    // A fixed salt makes the stored hash the same on every run for a given password and round
    // count.
    const QByteArray salt = QByteArrayLiteral("quick-test-salt!");
    QSettings s(AccessPassword::storePath(), QSettings::IniFormat);
    s.setValue(QStringLiteral("access/salt"), salt.toHex());
    s.setValue(QStringLiteral("access/hash"),
               QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds, 32)
                   .toHex());
    s.setValue(QStringLiteral("access/iterations"), rounds);
    s.sync();
    return s.status() == QSettings::NoError;
}
