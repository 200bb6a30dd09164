#pragma once

#include "calibrators/common/commandengine.h"

#include "calibrators/common/pageblock.h"

#include <QObject>

// The factory reset of a device: a question, "ATCFTRST", and its answer: with
// exactly "OK" a full read follows and the user is told; otherwise ("NOK",
// "FAIL", ...) the write ends in the apply error and a box.
class FactoryReset : public PageBlock
{
    Q_OBJECT
public:
    FactoryReset(QWidget* form, CommandEngine* engine, int step = 4);
    CommandEngine::Step answerStep() const;
    // The box that tells of a refused reset (a page may have its own words).
    void setFailureBox(const QString& title, const QString& text);

public slots:
    void ask();

private:
    int m_step;
    QString m_failureTitle;
    QString m_failureText;
};
