#pragma once
// The 3D surface graph window: option panels on the left (plot style, planes,
// axes, labels, fonts, colours, data spread, grid smoothing, colourings), the
// picture on the right (`pn_save`: the rich-text title `re_title` over the
// drawing panel `grf3D`), the rotation bars and the title editor.
//
// The owning program supplies the surface: it sets the ranges and titles,
// builds the surface and draws. The window's own controls that change the
// surface (spreads, smoothing, colourings, scaling) call the owner's 3D command
// back; the others only redraw.

#include <QDialog>
#include <cstddef>
#include <functional>

#include "common/model/gas_surface.h"
#include "common/window/graph3d.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;

namespace veltrane::window {

class Graph3DPanel;

class Tfrm_3DG : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_3DG(QWidget* parent = nullptr);
    ~Tfrm_3DG() override;

    TGraph3D& graph() { return m_graph; }
    Graph3DPanel& panel() { return *m_grf3D; }

    //! The owner's 3D command, run by the controls that change the surface.
    void setOwnerCommand(std::function<void()> command) { m_ownerCommand = std::move(command); }

    //! Spreads (bar positions × 0.01) and grid fractions (2 × spread / smoothing).
    float sx() const { return m_sx; }
    float sy() const { return m_sy; }
    float gx() const { return m_gx; }
    float gy() const { return m_gy; }

    //! The settings most owners give on the first showing of their main window:
    //! value name, automatic Z, rotation (also on the bars), title colour
    //! RGB(136, 0, 136), title and symbol fonts, plane greys 0.4, 0.7, 0.9, all filled.
    void applyOwnerDefaults(
        const QString& zTitle, const std::array<float, 3>& rotation, const QFont& titleFont, const QFont& symbolFont);
    //! The same with the rotation 285, 0, 225 degrees, titles in Arial of 12
    //! pixels and symbols in "Symbol" of 15 pixels: the look of most owners.
    void applyOwnerDefaults(const QString& zTitle = QStringLiteral("S^2"));

    //! The title shown above the graph (plain text; "Delta" is shown as "Δ").
    void setTitleText(const QString& text);
    QString titleText() const;

    //! Redraws the picture (DrawGraph3D).
    void redraw();

    //! Variant of the temperature program: hides the "% X" bar with its labels
    //! and the "Data Scaling" caption; "% Y" likewise.
    void setSpreadXShown(bool shown);
    void setSpreadYShown(bool shown);
    //! The "Scaling" group (hidden unless an owner transforms its data).
    void setScalingShown(bool shown);

    //! The picture as "Copy" and "Print" take it: `pn_save` rendered off-screen.
    QImage capturePicture();

    //! The buttons' handlers, callable by owners and tests.
    void BitBtn5Click(); // "Copy"
    void BitBtn6Click(); // "Print"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void runOwnerCommand();
    void spreadChanged();
    void scalingChosen(std::size_t axis, int mode);
    void titleEdited();
    void replaceDeltaWords(QTextEdit& edit);
    void chooseAxisFont(std::size_t axis);
    void chooseAxisColour(std::size_t axis);
    void choosePlaneColour(std::size_t plane);
    void chooseSurfaceColour();
    void setColouring(int colouring);
    void startCharacterMap();

    TGraph3D m_graph;
    std::function<void()> m_ownerCommand;
    float m_sx = 0.1f, m_sy = 0.1f, m_gx = 0.2f / 55, m_gy = 0.2f / 55;
    bool m_updatingTitle = false;

    QFrame* m_pnSave = nullptr;
    QTextEdit* m_reTitle = nullptr;
    Graph3DPanel* m_grf3D = nullptr;
    QTextEdit* m_reEdit = nullptr;
    QScrollBar* m_sbX = nullptr;
    QScrollBar* m_sbY = nullptr;
    QScrollBar* m_sbZ = nullptr;
    QScrollBar* m_sbSx = nullptr;
    QScrollBar* m_sbSy = nullptr;
    QScrollBar* m_sbSmooth = nullptr;
    QLabel* m_lbX = nullptr;
    QLabel* m_lbY = nullptr;
    QLabel* m_captionX = nullptr;
    QLabel* m_captionY = nullptr;
    QLabel* m_dataScaling = nullptr;
    QButtonGroup* m_gradients = nullptr;
    QGroupBox* m_scaling = nullptr;
    std::array<QCheckBox*, 4> m_labelBoxes {};
    std::array<QLabel*, 3> m_fontLabels {};
    std::array<std::array<QRadioButton*, 3>, 3> m_scaleButtons {};
};

//! How fine the grid of a surface over two of the three variables of
//! gas::SurfaceVariables is: along the first variable 10 × `first` × the grid
//! fraction of its axis (gx or gy), along the temperature and the pressure 10 ×
//! their centre value × that fraction.
struct SurfaceGridSteps {
    gas::SurfaceVariables variables = gas::SurfaceVariables::FirstAndTemperature;
    float first = 0;
    float temperature = 0;
    float pressure = 0;
};

//! A tab's "3D-Graph" command once the tab has its centre values: with `axes`
//! (given while the tab's ranges-set mark is off) the x and y ranges are set
//! from them with automatic Z, and the title, the axis names and the value
//! name are written; then the window is shown and the surface of `value` is
//! built with the grid steps and drawn.
void ShowSurface(
    Tfrm_3DG& window, const gas::SurfaceSetup* axes, const SurfaceGridSteps& steps, const SurfaceFunction& value);

} // namespace veltrane::window
