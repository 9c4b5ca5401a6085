#pragma once
// The demonstration titration "Demonstration Titration": a burette empties
// step by step (0.02 ml a step) into a stirred flask, the meter shows the pH,
// a running table lists volume, pH and dV/dpH, the curve grows on a small
// plot and the solution turns from yellow to blue when the pH passes the pKa
// of the chosen indicator. After the run the first-derivative plot locates
// the end point. It reads the titration of the titration window's system as
// last computed; it computes nothing itself.

#include <QMainWindow>
#include <array>
#include <optional>

#include "gradus/window/demo_pictures.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace veltrane::gradus {

class TitrationModel;

//! The pKa of the indicator at position P of its slide bar: 11 − (P − 1)/2.
double IndicatorPKa(int position);
//! The step interval (ms) at position P of the increments bar: 2001 − P.
int StepInterval(int position);
//! The cursor's volume in the end-point picture, ml: max(0, (X − 37)·0.0057).
double CursorVolume(int x);
//! A line of the running table: volume "%5.2F", pH "%5.3F" and, when there is
//! one, dV/dpH "%5.3F"; "—" where the pH did not change.
QString TableLine(int step, double pH, std::optional<double> dVdpH, bool first);

class TDemoFm : public QMainWindow {
    Q_OBJECT
public:
    TDemoFm(const TitrationModel& model, QWidget* parent = nullptr);

    int step() const { return m_step; }
    bool running() const { return m_running; }
    bool indicatorChanged() const { return m_indicatorChanged; }
    //! The step at which the indicator changed colour in this run, or −1.
    int indicatorChangedAt() const { return m_changedAt; }
    //! Beeps of this run: one per step and one at the colour change.
    int beeps() const { return m_beeps; }
    QColor solutionColour() const;
    QTimer* timer1() const { return m_timer1; }
    QTimer* timer2() const { return m_timer2; }
    int stirrerFrame() const { return m_frame; }
    ApparatusPicture* apparatus() const { return m_image1; }
    EndpointPicture* endpointPicture() const { return m_image2; }

    // Handlers.
    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    void Inc_trackChange(int position);
    void Indic_trackChange(int position);
    void EndpointClick();
    void Image2MouseMove(int x);
    void Image3MouseDown();
    void EPHelpbtnClick();
    void CancelInstClick();
    void TitrateBtnClick();
    void ExitMenuClick();
    void TitrateMenuClick();
    void PauseTitrationMenuClick();
    void RefilBuretteMenuClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void resetApparatus();
    void showFrame(int frame);
    void placeIndicatorRange(int position);
    void finishRun();

    const TitrationModel& m_model;
    ApparatusPicture* m_image1 = nullptr;
    std::array<StirrerFrame*, 4> m_rot {};
    QLabel* m_label2 = nullptr;
    QSlider* m_indicTrack = nullptr;
    QLabel* m_indicPKa = nullptr;
    QLabel* m_indicatorRange = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QPushButton* m_titrateBtn = nullptr;
    QSlider* m_incTrack = nullptr;
    QFrame* m_titnPanel = nullptr;
    QPushButton* m_endpoint = nullptr;
    EndpointPicture* m_image2 = nullptr;
    QLineEdit* m_volbox = nullptr;
    QPushButton* m_epHelpBtn = nullptr;
    QFrame* m_epPanel = nullptr;
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    int m_step = 0;
    bool m_running = false;
    bool m_indicatorChanged = false;
    int m_changedAt = -1;
    int m_beeps = 0;
    int m_frame = 1;
    double m_pKa = 7.0;
};

} // namespace veltrane::gradus
