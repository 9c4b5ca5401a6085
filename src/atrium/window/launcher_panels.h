#pragma once
// Parts of the launcher's window that draw themselves: the logo and the title
// block beside it.

#include <QFrame>
#include <QWidget>

namespace veltrane::atrium {

//! The suite's logo: a conical flask of blue solution with rising bubbles.
class LogoPicture : public QWidget {
    Q_OBJECT
public:
    explicit LogoPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return { 72, 84 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

//! The title block `Panel2`: the project title in three red bold lines, who
//! designed the suite, and the logo.
QFrame* MakeTitleBlock(QWidget* parent);

} // namespace veltrane::atrium
