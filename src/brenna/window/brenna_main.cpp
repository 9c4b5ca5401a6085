#include "brenna/window/brenna_main.h"

#include <QAbstractButton>
#include <QTabWidget>

#include "brenna/window/electrolyte_tab.h"
#include "brenna/window/fluid_tab.h"
#include "common/model/data_files.h"
#include "common/window/gas/pure_water_tab.h"
#include "common/window/gas/seawater_tab.h"
#include "common/window/messages.h"
#include "common/window/surface_window.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"
#include "veltrane/version.h"

namespace veltrane::brenna {

using namespace veltrane::window;
using namespace veltrane::window::gastabs;

namespace {

QString AboutText()
{
    return QString("Oxygen solubility in pure water,\r\nsea waters, brines, natural and artificial fluids\r\n"
                   "and electrolyte solutions,\r\n using Pitzer-Millero theory with \r\n"
                   "Millero and SSWE artificial sea water standards\r\nand the Garcia-Gordon equation,\r\n"
                   "Including correction for external pressure\r\naltitude and humidity\r\n"
                   "\r\nBrenna, version ")
        + kVersion + "\r\npart of the Veltrane suite of programs for aqueous-solution chemistry";
}

const char* const kHelp
    = "Each working tab computes the solubility of oxygen from air: choose the inputs on the left, press "
      "\" Calculate\"; the table and the chart show the results. \"3D-Graph\" draws the solubility over two "
      "variables. The help page will be shipped as data/help/brenna.html beside the program.";

const QStringList kScope {
    "Oxygen solubility",
    "in pure water: three models, with external pressure, humidity and altitude",
    "in electrolyte solutions: salting-out by the electrolytes of O2_input.txt",
    "in natural fluids of given ion composition: the Pitzer-Millero model",
    "in sea water and brines: Garcia-Gordon tables, Pitzer-Millero theory with the Millero ASW and SSWE "
    "standards, Millero's data",
};

} // namespace

Tfrm_main::Tfrm_main(const std::filesystem::path& dataFolder)
    : GasMainWindow({ "Brenna", "Brenna", AboutText(), kHelp }, "Medium influence on the solubility of oxygen", kScope,
        [](QWidget* page) { return new BubblePanel(page); })
{
    m_pureWater = new PureWaterTab<gas::BrennaRules>;
    m_pureWater->setObjectName("ts_water");
    m_electrolytes = new ElectrolyteTab;
    m_electrolytes->setObjectName("ts_electrolytes");
    m_fluid = new FluidTab;
    m_fluid->setObjectName("ts_fluid");
    m_seawater = new SeawaterTab<gas::BrennaRules>;
    m_seawater->setObjectName("ts_seawater");
    tabs().addTab(m_pureWater, "1. Oxygen solubility in water");
    tabs().addTab(m_electrolytes, "2. Oxygen solubility in electrolyte solutions");
    tabs().addTab(m_fluid, "3. Oxygen Solubility vs Fluid Composition");
    tabs().addTab(m_seawater, "4. Oxygen solubility in sea water");
    // the captions are chosen with two rows of buttons (they do not fit one tab row)
    SetPagesWithButtonRows(*this, tabs(), 3);

    auto hide3D = [this] { surfaceWindow().hide(); };
    m_pureWater->onSurfaceTypeChanged(hide3D);
    m_fluid->onSurfaceTypeChanged(hide3D);
    m_seawater->onSurfaceTypeChanged(hide3D);
    const std::pair<QWidget*, std::function<void()>> graphButtons[] = {
        { m_pureWater, [this] { m_pureWater->BitBtn22Click(surfaceWindow()); } },
        { m_fluid, [this] { m_fluid->BitBtn21Click(surfaceWindow()); } },
        { m_seawater, [this] { m_seawater->BitBtn27Click(surfaceWindow()); } },
    };
    for (const auto& [tab, run] : graphButtons)
        for (const char* name : { "BitBtn22", "BitBtn21", "BitBtn27" })
            if (auto* b = tab->findChild<QAbstractButton*>(name))
                connect(b, &QAbstractButton::clicked, this, run);

    buildMenus({ { "Inputtxt1", "O2_Input.txt", [this] { Inputtxt1Click(); } } });
    tabs().setCurrentWidget(m_electrolytes);
    loadData(dataFolder);
    tabs().setCurrentWidget(&titlePage());
}

Tfrm_main::~Tfrm_main() = default;

void Tfrm_main::loadData(const std::filesystem::path& dataFolder)
{
    const std::string file(kElectrolyteFile);
    auto located = LocateDataFile(file, "Brenna", dataFolder);
    auto data = located ? ElectrolyteData::Load(*located) : Result<ElectrolyteData>(Failure { located.error() });
    if (!data) {
        const QString text = ToQString(data.error());
        ShowError("Error:", text);
        m_electrolytes->setData(nullptr, "The data of this tab are missing: " + text);
        return;
    }
    m_dataFile = *located;
    m_data = std::make_unique<ElectrolyteData>(std::move(*data));
    m_electrolytes->setData(m_data.get());
}

void Tfrm_main::BitBtn22Click()
{
    QWidget* page = tabs().currentWidget();
    if (page == m_fluid) {
        m_fluid->clearRangesSet();
        m_fluid->BitBtn21Click(surfaceWindow());
    } else if (page == m_seawater) {
        m_seawater->clearRangesSet();
        m_seawater->BitBtn27Click(surfaceWindow());
    } else {
        m_pureWater->BitBtn22Click(surfaceWindow());
    }
}

void Tfrm_main::Inputtxt1Click()
{
    if (m_dataFile.empty()) {
        ShowError("Error:", ToQString(std::string(kElectrolyteFile)) + " was not found when the program started.");
        return;
    }
    program().openDataFile(FromFsPath(m_dataFile));
}

} // namespace veltrane::brenna
