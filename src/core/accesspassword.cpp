/*
 * Keeps the access password as a salted PBKDF2-SHA256 key in an INI settings file under the group
 * "access": salt and hash as hex, plus the iteration count. Every call opens the store afresh
 * through storePath(), so a path set with setStorePath() applies to every later call. set() writes
 * all three keys, verify() derives a key from the entry with the stored salt and count and
 * compares the two, isSet() only checks that salt and hash are non-empty, and clear() drops the
 * whole group.
 */
#include "accesspassword.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>

namespace {

constexpr int kIterations = 120000;
constexpr int kKeyLength = 32;

// Function-local static, so the override exists on first use; empty means the per-user default
// file.
QString& overridePath()
{
    static QString path;
    return path;
}

QSettings openStore()
{
    const QString path = AccessPassword::storePath();
    return QSettings(path, QSettings::IniFormat);
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kKeyLength);
}

// Mismatched sizes return at once; otherwise every byte is visited and the differences are ORed
// together, so the time taken does not depend on where the first differing byte sits.
bool constantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

namespace AccessPassword {

QString storePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ferrowind"),
                QStringLiteral("Zedizozeri"));
    return s.fileName();
}

void setStorePath(const QString& iniFile)
{
    overridePath() = iniFile;
}

bool isSet()
{
    QSettings s = openStore();
    return !s.value(QStringLiteral("access/hash")).toByteArray().isEmpty()
        && !s.value(QStringLiteral("access/salt")).toByteArray().isEmpty();
}

bool verify(const QString& entry)
{
    if (entry.isEmpty() || entry.size() > maxLength)
        return false;
    QSettings s = openStore();
    const QByteArray salt = QByteArray::fromHex(s.value(QStringLiteral("access/salt")).toByteArray());
    const QByteArray hash = QByteArray::fromHex(s.value(QStringLiteral("access/hash")).toByteArray());
    // The stored count wins over kIterations, so a hash written with another count still verifies;
    // a missing key falls back to kIterations.
    const int iterations = s.value(QStringLiteral("access/iterations"), kIterations).toInt();
    if (salt.isEmpty() || hash.isEmpty() || iterations <= 0)
        return false;
    return constantTimeEqual(derive(entry, salt, iterations), hash);
}

bool set(const QString& password, QString* error)
{
    if (password.isEmpty() || password.size() > maxLength) {
        if (error)
            *error = QCoreApplication::translate("AccessPassword", "The password must have 1 to %1 characters.")
                         .arg(maxLength);
        return false;
    }
    // Sixteen random bytes from the system generator, new on every set(), so the same password
    // stored twice gives two different hashes.
    QByteArray salt(16, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    QSettings s = openStore();
    s.setValue(QStringLiteral("access/salt"), salt.toHex());
    s.setValue(QStringLiteral("access/hash"), derive(password, salt, kIterations).toHex());
    s.setValue(QStringLiteral("access/iterations"), kIterations);
    s.sync();
    // The file is written by sync(); only its status tells whether that write failed.
    if (s.status() != QSettings::NoError) {
        if (error)
            *error = QCoreApplication::translate("AccessPassword", "Cannot write %1.").arg(s.fileName());
        return false;
    }
    return true;
}

void clear()
{
    QSettings s = openStore();
    s.remove(QStringLiteral("access"));
    s.sync();
}

QString notSetMessage()
{
    return QCoreApplication::translate(
        "AccessPassword",
        "No access password is set.\nSet one with the program zedizozeri-set-password, then try again.");
}

} // namespace AccessPassword
