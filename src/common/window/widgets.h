#pragma once
// Named widget builders: every control is made with its name as its Qt
// objectName, so that a test finds it with findChild, and the text and path
// conversions between Qt and the calculations (UTF-8 std::string, file paths in
// the local 8-bit encoding).

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolBar;
class QToolButton;
class QWidget;

namespace veltrane::window {

//! UTF-8 text of the calculations as a QString, and back.
QString ToQString(std::string_view text);
std::string ToStdString(const QString& text);
//! Every line of a calculation's text as a QString.
QStringList ToQStringList(const std::vector<std::string>& lines);
//! A path chosen in a dialog as the file system sees it (the local 8-bit encoding), and back.
std::filesystem::path ToFsPath(const QString& path);
QString FromFsPath(const std::filesystem::path& path);

//! A push button named `name`.
QPushButton* MakeButton(const QString& name, const QString& text, QWidget* parent = nullptr);
//! A check box named `name`, ticked or not.
QCheckBox* MakeCheck(const QString& name, const QString& text, bool checked, QWidget* parent = nullptr);
//! A radio button named `name`, chosen or not.
QRadioButton* MakeRadio(const QString& name, const QString& text, bool checked, QWidget* parent = nullptr);
//! A scroll bar named `name` over min..max at `position`; a page is a tenth of the range.
QScrollBar* MakeScrollBar(
    const QString& name, Qt::Orientation orientation, int min, int max, int position, QWidget* parent = nullptr);
//! A framed group with a title; named when `name` is given.
QGroupBox* MakeGroup(const QString& title, QWidget* parent = nullptr, const QString& name = {});
//! A label; named when `name` is given.
QLabel* MakeLabel(const QString& text, QWidget* parent = nullptr, const QString& name = {});
//! A one-line edit named `name`.
QLineEdit* MakeLineEdit(const QString& name, const QString& text = {}, QWidget* parent = nullptr);
//! A list named `name`.
QListWidget* MakeList(const QString& name, QWidget* parent = nullptr);

//! A toolbar button named `name` with its caption under a standard icon (every
//! icon at the bar's icon size, so that the captions line up) and a hint
//! ("\r\n" breaks lines). A widget in a toolbar is shown and hidden through its
//! action, which is named `name` + "Action".
QToolButton* MakeToolButton(
    QToolBar& bar, const QString& name, const QString& text, QStyle::StandardPixmap icon, const QString& hint);
//! Shows or hides a toolbar button made by MakeToolButton.
void SetToolButtonShown(QToolButton& button, bool shown);

//! A label that ends a text too long for it with "…" rather than cutting it anywhere.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace veltrane::window
