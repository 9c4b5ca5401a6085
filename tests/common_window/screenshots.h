#pragma once
// Helpers of the screenshot programs (built by veltrane_screenshots(), run by
// scripts/screenshots): each scene is a GoogleTest case that shows windows and
// writes their pictures into the folder named on the command line.

#include <QString>

class QWidget;

namespace veltrane::screenshots {

//! The folder the pictures go to: the program's one argument.
QString Folder();

//! Shows `widget`, waits until it is painted and writes it as `<name>.png`.
void Shoot(QWidget& widget, const QString& name);

} // namespace veltrane::screenshots
