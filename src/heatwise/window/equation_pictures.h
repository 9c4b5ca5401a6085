#pragma once
// The window "Equation(s) used:": the equation of the chosen model typeset as
// rich text (drawn from fonts, so it is sharp at any size).

#include <QDialog>

#include "heatwise/model/fit_results.h"

class QLabel;

namespace veltrane::heatwise {

//! The typeset equation of `model` (HTML), with its name, source and symbols
//! explained when `notes` is set.
QString EquationHtml(Model model, bool notes = true);

class EquationWindow : public QDialog {
    Q_OBJECT
public:
    explicit EquationWindow(QWidget* parent = nullptr);
    //! Shows the picture of `model` only and sizes the window to it.
    void showModel(Model model);
    Model model() const { return m_model; }

private:
    QLabel* m_picture;
    Model m_model = Model::ReactionIsobar;
};

} // namespace veltrane::heatwise
