#include "fakepage.h"

#include "core/calibratorhost.h"
#include "app/modeltable.h"

FakePage::FakePage(int modelCode, const QString& version, int fw, const QString& serial, QWidget* parent,
                   CalibratorHost* host)
    : QWidget(parent)
    , m_modelCode(modelCode)
    , m_version(version)
    , m_fw(fw)
    , m_serial(serial)
    , m_host(host)
{
    instances().append(this);
    ++constructed();
}

FakePage::~FakePage()
{
    instances().removeAll(this);
}

QList<FakePage*>& FakePage::instances()
{
    // Function-local statics are created on first use and shared by every instance.
    static QList<FakePage*> list;
    return list;
}

FakePage* FakePage::last()
{
    // Null when no page is alive.
    return instances().isEmpty() ? nullptr : instances().last();
}

int& FakePage::constructed()
{
    static int n = 0;
    return n;
}

void FakePage::setWidgetsEnabled(bool enable)
{
    m_widgetsEnabled = enable;
}

bool FakePage::writeData(const QByteArray& data)
{
    m_writes.append(data);
    m_writtenAt.stamp();
    // False when no host is set, whatever was written; otherwise the host's answer.
    return m_host && m_host->writeData(data);
}

void FakePage::readData(const QString& line)
{
    m_lines.append(line);
    if (m_onLine) {
        // A copy: the hook may see this page deleted under it.
        const auto hook = m_onLine;
        hook(line);
    }
}

void installFakePage(unsigned modelCode)
{
    ModelTable::setFactoryForTesting(modelCode, [](int code, const QString& version, int fw, const QString& serial,
                                                   QWidget* parent, CalibratorHost* host) -> AbstractZedizozeri* {
        return new FakePage(code, version, fw, serial, parent, host);
    });
}

void removeFakePage(unsigned modelCode)
{
    ModelTable::setFactoryForTesting(modelCode, nullptr);
}
