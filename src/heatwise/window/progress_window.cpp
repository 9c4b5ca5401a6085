#include "heatwise/window/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/window/messages.h"
#include "common/window/widgets.h"

namespace veltrane::heatwise {

using namespace veltrane::window;

TItterationsForm::TItterationsForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("TItterationsForm");
    setWindowTitle("Calculation running...");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    m_label = MakeLabel("0 iterations completed", this, "lb_progress");
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setMinimumWidth(m_label->fontMetrics().horizontalAdvance("000000000 iterations were made ") + 20);
    m_breakButton = MakeButton("BreakBtn", "Break", this);
    layout->addWidget(m_label);
    layout->addWidget(m_breakButton, 0, Qt::AlignHCenter);
    connect(m_breakButton, &QPushButton::clicked, this, [this] { BreakBtnClick(); });
}

void TItterationsForm::start()
{
    m_break = false;
    m_reports = 0;
    m_label->setText("0 iterations completed");
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TItterationsForm::finish()
{
    hide();
}

void TItterationsForm::progress(long fits)
{
    ++m_reports;
    m_label->setText(QString::number(fits) + " iterations were made ");
    QApplication::processEvents();
}

bool TItterationsForm::askContinue(long)
{
    return AskYesNo(QString::fromUtf8(kContinueCaption), QString::fromUtf8(kContinueQuestion));
}

void TItterationsForm::BreakBtnClick()
{
    m_break = true;
    hide();
}

} // namespace veltrane::heatwise
