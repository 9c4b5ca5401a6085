#pragma once
// The molecule views of Proteon: a ball-and-bond model of an acid read from its
// structure file "Acids/<name>.xyz", lit by the two lights of the shared view
// settings, turned with the right mouse button (2° per pixel) and zoomed with
// the wheel. `TStruct` is one view on a panel; `Tfrm_mol` the separate window
// "Structure of <name>".

#include <QDialog>
#include <QImage>
#include <QOpenGLWidget>
#include <filesystem>
#include <functional>

#include "proteon/model/molecule_structure.h"
#include "proteon/model/molecule_view_state.h"
#include "proteon/model/view_scheme.h"

class QLabel;

struct GLUquadric;

namespace veltrane::proteon {

class TStruct : public QOpenGLWidget {
public:
    //! A view drawn with the shared settings `view` (which outlive it).
    explicit TStruct(const TView& view, QWidget* parent = nullptr);
    ~TStruct() override;

    //! Reads a structure file; a missing or unreadable file, or one without the
    //! word "bonds", leaves the view empty. Zoom 1, both angles 0. Returns
    //! whether the view is loaded.
    bool load(const std::filesystem::path& file);
    //! Empties the view.
    void clear();
    bool loaded() const { return m_loaded; }
    //! Whether an OpenGL context was made (known once the view was shown).
    bool ready() const { return m_ready; }
    const MoleculeStructure& structure() const { return m_structure; }
    const MoleculeViewState& state() const { return m_state; }
    //! The file last loaded (empty when none).
    const std::filesystem::path& file() const { return m_file; }

    //! Called on a double click of the view.
    void setOnDoubleClick(std::function<void()> callback) { m_onDoubleClick = std::move(callback); }
    //! The view's picture rendered now, logical size.
    QImage renderImage();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setLights();
    void setMaterial(int element);

    const TView& m_view;
    MoleculeStructure m_structure;
    MoleculeViewState m_state;
    std::filesystem::path m_file;
    bool m_loaded = false;
    bool m_ready = false;
    GLUquadric* m_quadric = nullptr;
    std::function<void()> m_onDoubleClick;
};

//! An empty framed panel that holds a molecule view (laid out by its owner).
QWidget* MakeMoleculePanel(const QString& name, QWidget* parent = nullptr);

//! The window "Structure of <name>": one large view of an acid.
class Tfrm_mol : public QDialog {
public:
    explicit Tfrm_mol(const TView& view, QWidget* parent = nullptr);

    //! Loads <dataFolder>/Acids/<name>.xyz, shows the window and sets its caption.
    void showAcid(const std::filesystem::path& dataFolder, const QString& name);
    TStruct& view() const { return *m_view; }

private:
    TStruct* m_view = nullptr;
};

} // namespace veltrane::proteon
