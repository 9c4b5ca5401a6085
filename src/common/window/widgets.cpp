#include "common/window/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include "common/window/messages.h"

namespace veltrane::window {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

QStringList ToQStringList(const std::vector<std::string>& lines)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        out << ToQString(line);
    return out;
}

std::filesystem::path ToFsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString FromFsPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

QPushButton* MakeButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QCheckBox* MakeCheck(const QString& name, const QString& text, bool checked, QWidget* parent)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setChecked(checked);
    return c;
}

QRadioButton* MakeRadio(const QString& name, const QString& text, bool checked, QWidget* parent)
{
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(name);
    r->setChecked(checked);
    return r;
}

QScrollBar* MakeScrollBar(
    const QString& name, Qt::Orientation orientation, int min, int max, int position, QWidget* parent)
{
    auto* b = new QScrollBar(orientation, parent);
    b->setObjectName(name);
    b->setRange(min, max);
    b->setValue(position);
    b->setPageStep(std::max(1, (max - min) / 10));
    return b;
}

QGroupBox* MakeGroup(const QString& title, QWidget* parent, const QString& name)
{
    auto* g = new QGroupBox(title, parent);
    if (!name.isEmpty())
        g->setObjectName(name);
    return g;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLineEdit* MakeLineEdit(const QString& name, const QString& text, QWidget* parent)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    return e;
}

QListWidget* MakeList(const QString& name, QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    return l;
}

QToolButton* MakeToolButton(
    QToolBar& bar, const QString& name, const QString& text, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* b = new QToolButton(&bar);
    b->setObjectName(name);
    b->setText(text);
    const QPixmap pixmap = bar.style()->standardIcon(icon).pixmap(bar.iconSize());
    b->setIcon(QIcon(pixmap.scaled(bar.iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setToolTip(DisplayText(hint));
    b->setAutoRaise(true);
    QAction* action = bar.addWidget(b);
    action->setObjectName(name + QStringLiteral("Action"));
    return b;
}

void SetToolButtonShown(QToolButton& button, bool shown)
{
    if (QWidget* bar = button.parentWidget())
        if (auto* action = bar->findChild<QAction*>(button.objectName() + QStringLiteral("Action")))
            action->setVisible(shown);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.drawText(
        area, static_cast<int>(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

} // namespace veltrane::window
