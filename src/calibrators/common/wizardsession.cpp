#include "wizardsession.h"

#include "calibrators/common/commandengine.h"
#include "calib/messageboxes.h"
#include "core/calibratorhost.h"

WizardSession::WizardSession(QWidget* page, CommandEngine* engine)
    : QObject(page)
    , m_page(page)
    , m_engine(engine)
{
    connect(engine, &CommandEngine::busyChanged, this, &WizardSession::engineBusy);
    // A chain keeps the engine busy from its first command to its last: the
    // wizard's clock for a lost answer starts again at every command.
    connect(engine, &CommandEngine::commandWritten, this, [this] {
        if (m_wizard)
            m_wizard->commandWritten();
    });
}

WizardSession::~WizardSession()
{
    // Gone with the page: the wizard, a child of the page, must not outlive
    // the page's own parts it calls back into.
    if (m_wizard) {
        m_wizard->disconnect(m_page);
        delete m_wizard;
    }
}

bool WizardSession::confirm(int channel, bool typeSet, const QString& title, const QString& question)
{
    QPointer<WizardSession> self(this);
    if (!typeSet) {
        MessageBoxes::critical(m_page, tr("ERROR"), tr("Please specify the sensor type."));
        return false;
    }
    // A command on its way, or one due (an ended wizard's give-back): the
    // question is not asked, and the status bar says why.
    if (!isEngineFree())
        return false;
    // The question is one translated sentence: each language places the
    // channel number itself.
    const auto answer = MessageBoxes::question(m_page, title, question.arg(channel));
    // The page may have gone, or a read started, while the question was open.
    return self && answer == QMessageBox::Yes && isEngineFree();
}

bool WizardSession::isEngineFree() const
{
    if (m_engine->isIdle())
        return true;
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(CommandEngine::busyText());
    return false;
}

bool WizardSession::settingsRead(bool read)
{
    if (!read)
        MessageBoxes::critical(m_page, tr("ERROR"),
                               tr("The channel's settings have not been read from the device. Press REFRESH first."));
    return read;
}

CalibWizard* WizardSession::open(int channel)
{
    close();
    m_channel = channel;
    m_written = false;
    auto* wizard = new CalibWizard(m_page);
    m_wizard = wizard;
    wizard->setWizardStyle(QWizard::MacStyle);
    wizard->setModal(true);
    wizard->setNavigationLocked(!m_engine->isIdle());
    return wizard;
}

void WizardSession::close()
{
    m_channel = 0;
    m_written = false;
    if (!m_wizard)
        return;
    CalibWizard* wizard = m_wizard;
    m_wizard = nullptr;
    wizard->disconnect(m_page);
    wizard->hide();
    wizard->deleteLater();
    qDebug("wizardClose()");
}

QString WizardSession::pageTitle(const QString& model, const QString& name) const
{
    return model + QLatin1Char(' ') + tr("CHANNEL ") + QString::number(m_channel) + QLatin1Char(' ') + name;
}

void WizardSession::engineBusy(bool busy)
{
    if (!m_wizard)
        return;
    if (busy)
        m_written = true;
    m_wizard->setNavigationLocked(busy);
}
