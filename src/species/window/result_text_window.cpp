#include "species/window/result_text_window.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace veltrane::species {

namespace {

constexpr int kListedPoints = 8; // x values named in the note; more are counted only

QString axisName(const SweepResults& results)
{
    switch (results.settings.kind) {
    case SweepKind::PH:
        return "pH";
    case SweepKind::PX:
        return "pX";
    case SweepKind::Total:
        return "total (mmol/l)";
    }
    return {};
}

} // namespace

QString NotConvergedNote(const SweepResults& results)
{
    QStringList xs;
    int failed = 0;
    bool limit = false;
    bool singular = false;
    bool beyond = false;
    for (int p = 0; p < results.points; ++p) {
        if (results.converged(p))
            continue;
        ++failed;
        limit = limit || results.status[static_cast<std::size_t>(p)] == kIterationLimit;
        singular = singular || results.status[static_cast<std::size_t>(p)] == kSingular;
        beyond = beyond || results.status[static_cast<std::size_t>(p)] == kBeyondRange;
        if (xs.size() < kListedPoints)
            xs << QString::number(results.x(p), 'f', results.settings.kind == SweepKind::Total ? 4 : 2);
    }
    if (failed == 0)
        return {};
    if (failed > kListedPoints)
        xs << QStringLiteral("…");
    QStringList why;
    if (limit)
        why << "iteration limit reached";
    if (singular)
        why << "singular system";
    if (beyond)
        why << "concentrations beyond the number range";
    return QStringLiteral("Not converged at %1 of %2 points (%3): %4 %5. Their values are those the solver "
                          "stopped at.")
        .arg(failed)
        .arg(results.points)
        .arg(why.join(", "), axisName(results), xs.join(", "));
}

ResultTextWindow::ResultTextWindow(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    setWindowTitle(caption);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName("Memo1");
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_note = new QLabel(this);
    m_note->setObjectName("NotConvergedNote");
    m_note->setWordWrap(true);
    m_note->setStyleSheet("color: #b00000;");
    m_note->hide();
    auto* exit = new QPushButton("E&xit", this);
    exit->setObjectName("ExitButton");
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_memo, 1);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
    resize(330, 300);
}

void ResultTextWindow::setLines(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    m_memo->setPlainText(text.join('\n'));
}

void ResultTextWindow::fill(const std::vector<std::string>& lines, const SweepResults& results)
{
    setLines(lines);
    const QString note = NotConvergedNote(results);
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

QString ResultTextWindow::text() const
{
    return m_memo->toPlainText();
}

QStringList ResultTextWindow::lines() const
{
    return text().split('\n');
}

QString ResultTextWindow::note() const
{
    return m_note->text();
}

void ResultTextWindow::showCentred()
{
    if (!isVisible()) {
        resize(330, 300);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    show();
    raise();
}

} // namespace veltrane::species
