// Shows the title animations and the three scenes of the dynamic display on
// one tab widget, with the "&Dynamic display    " menu of the salt solution.
//   animation_demo                    the window
//   animation_demo --screenshot DIR   writes each tab as DIR/<n>_<name>.png and quits
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "common/window/dynamic_display.h"
#include "common/window/program_start.h"
#include "common/window/title_panels.h"

using namespace veltrane::window;

namespace {

// A scene below a caption strip, as the programs show them.
QWidget* Captioned(const QString& caption, QWidget* scene, QLabel** strip = nullptr)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(caption);
    label->setAutoFillBackground(true);
    layout->addWidget(label);
    layout->addWidget(scene, 1);
    if (strip)
        *strip = label;
    return page;
}

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    auto app = StartProgram(argc, argv, "Animation demo", SeparatorNotice::Silent);
    QString shotFolder;
    const QStringList arguments = QApplication::arguments();
    const qsizetype at = arguments.indexOf("--screenshot");
    if (at >= 0) {
        if (at + 1 >= arguments.size()) {
            std::fprintf(stderr, "--screenshot needs a folder\n");
            return 2;
        }
        shotFolder = arguments[at + 1];
    }

    QMainWindow window;
    window.setWindowTitle("Animations");
    auto* tabs = new QTabWidget;
    tabs->setObjectName("pc_main");
    window.setCentralWidget(tabs);

    auto* bubbles = new BubblePanel;
    bubbles->setObjectName("pn_title");
    tabs->addTab(bubbles, "Title");
    RunWhileShown(tabs, bubbles, bubbles->timer());

    auto* water = new WaterSurfacePanel;
    tabs->addTab(water, "Water surface");
    RunWhileShown(tabs, water, water->timer());

    auto* salt = new DynamicDisplay(DynamicScene::SodiumPerchlorate);
    salt->setObjectName("GLPanel");
    QLabel* strip = nullptr;
    tabs->addTab(Captioned("A simulation of NaClO4 solution", salt, &strip), "NaClO4");
    auto paintStrip = [strip, salt] {
        QPalette palette = strip->palette();
        palette.setColor(QPalette::Window, salt->captionColor());
        palette.setColor(QPalette::WindowText, Qt::blue);
        strip->setPalette(palette);
    };
    QObject::connect(salt, &DynamicDisplay::stateChanged, strip, paintStrip);
    paintStrip();
    window.menuBar()->addMenu(MakeDynamicDisplayMenu(*salt, &window));

    auto* proteon = new DynamicDisplay(DynamicScene::ProteonWater);
    QWidget* proteonPage = Captioned("H\u2082O simulation (Proteon)", proteon);
    tabs->addTab(proteonPage, "Proteon water");
    RunWhileShown(tabs, proteonPage, proteon->timer());

    auto* electrolytes = new DynamicDisplay(DynamicScene::ElectrolytesWater);
    QWidget* electrolytesPage = Captioned("H\u2082O simulation (Electrolytes)", electrolytes);
    tabs->addTab(electrolytesPage, "Electrolytes water");
    RunWhileShown(tabs, electrolytesPage, electrolytes->timer());

    SizeAndCentre(window, 800, 560);
    window.show();
    if (shotFolder.isEmpty())
        return app->exec();

    QDir().mkpath(shotFolder);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        Wait(1500);
        QString name = tabs->tabText(i).toLower().replace(' ', '_');
        const QString file = QDir(shotFolder).filePath(QString("%1_%2.png").arg(i + 1).arg(name));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    // The salt solution once more as ball-and-stick models with point hydrogens.
    tabs->setCurrentIndex(2);
    salt->setStyle(ModelStyle::BallAndStick);
    salt->setHydrogenDisplay(2);
    Wait(1500);
    window.grab().save(QDir(shotFolder).filePath("6_naclo4_ball_and_stick_h2.png"));
    return 0;
}
