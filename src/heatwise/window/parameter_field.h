#pragma once
// The boxes of the known parameters and their uncertainties on the prediction
// page: number fields that may also stay empty, an empty box being a
// parameter that is not given (the prediction takes the first case whose
// parameters are all given; an empty uncertainty counts as 0).

#include <QString>
#include <optional>

#include "common/window/number_field.h"

namespace veltrane::heatwise {

class ParameterField : public window::NumberField {
public:
    ParameterField(const QString& name, window::NumberRule rule, QWidget* parent = nullptr);

    //! Reads the box for a calculation: `value` gets its number, or nothing
    //! when the box is empty. A text that is no number the rule accepts is
    //! refused as read() refuses it (one message naming the box) and the
    //! earlier text, an empty box included, is shown again; then false.
    bool readParameter(std::optional<double>& value);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    //! Runs the field's own commit (leaving the box, Enter) so that an emptied
    //! box is taken as it is and a refused text gives back an empty box.
    template <class Commit>
    void commitWith(Commit commit);

    bool m_empty = true; // the earlier text of the box is the empty box
    bool m_committing = false;
    bool m_accepted = false;
};

} // namespace veltrane::heatwise
