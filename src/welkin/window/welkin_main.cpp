#include "welkin/window/welkin_main.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>

#include "common/window/gas/pure_water_tab.h"
#include "common/window/gas/seawater_tab.h"
#include "common/window/surface_window.h"
#include "veltrane/version.h"
#include "welkin/window/air_gas_tab.h"

namespace veltrane::welkin {

using namespace veltrane::window;
using namespace veltrane::window::gastabs;

namespace {

QString AboutText()
{
    return QString("Air gases solubility in pure water \r\nand sea waters,\r\n using Pitzer-Millero theory with \r\n"
                   "Millero and SSWE artificial sea water standards,\r\n"
                   "Hamme-Emerson and the Garcia-Gordon equations,\r\n"
                   "Including correction for external pressure\r\naltitude and humidity\r\n"
                   "\r\nWelkin, version ")
        + kVersion + "\r\npart of the Veltrane suite of programs for aqueous-solution chemistry";
}

const char* const kHelp
    = "The first two tabs compute the solubility of oxygen from air in pure water and in sea water; the third "
      "that of oxygen, nitrogen, argon, air or a gas mixture in sea water over a range of salinity. "
      "\"3D-Graph\" draws the solubility over two variables. The help page will be shipped as "
      "data/help/welkin.html beside the program.";

const QStringList kScope {
    "Air gases solubility",
    "oxygen in pure water: three models, with external pressure, humidity and altitude",
    "oxygen in sea water: Garcia-Gordon tables, Pitzer-Millero theory with the Millero ASW and SSWE standards, "
    "Millero's data",
    "oxygen, nitrogen, argon, air and gas mixtures in sea water: Garcia-Gordon and Hamme-Emerson equations",
};

} // namespace

Tfrm_main::Tfrm_main()
    : GasMainWindow({ "Welkin", "Welkin", AboutText(), kHelp }, "Air gases solubility", kScope,
        [](QWidget* page) { return new WaterSurfacePanel(page); })
{
    tabs().setDocumentMode(true);
    tabs().tabBar()->setElideMode(Qt::ElideNone);
    tabs().tabBar()->setExpanding(false);
    setCentralWidget(&tabs());

    m_pureWater = new PureWaterTab<gas::WelkinRules>(kWelkinTabSettings);
    m_pureWater->setObjectName("ts_water");
    m_seawater = new SeawaterTab<gas::WelkinRules>(kWelkinTabSettings);
    m_seawater->setObjectName("ts_seawater");
    m_airGas = new AirGasTab;
    m_airGas->setObjectName("ts_airgas");
    tabs().addTab(m_pureWater, "1. Oxygen solubility in water");
    tabs().addTab(m_seawater, "2. Oxygen solubility in sea water");
    tabs().addTab(m_airGas, "3. Air gases solubility in sea water");

    auto hide3D = [this] { surfaceWindow().hide(); };
    m_pureWater->onSurfaceTypeChanged(hide3D);
    m_seawater->onSurfaceTypeChanged(hide3D);
    m_airGas->onSurfaceTypeChanged(hide3D);
    // The buttons of each tab (the pure-water "3D-Graph" and the air-gas "Save
    // all" share the name BitBtn22).
    const std::tuple<QWidget*, const char*, std::function<void()>> buttons[] = {
        { m_pureWater, "BitBtn22", [this] { m_pureWater->BitBtn22Click(surfaceWindow()); } },
        { m_seawater, "BitBtn27", [this] { m_seawater->BitBtn27Click(surfaceWindow()); } },
        { m_airGas, "BitBtn4", [this] { BitBtn4Click(); } },
        { m_airGas, "BitBtn20", [this] { SaveGraphClick(); } },
        { m_airGas, "BitBtn21", [this] { SaveTableClick(); } },
        { m_airGas, "BitBtn22",
            [this] {
                if (m_airGas->saveAllKind() == 0)
                    SaveAllAsFilesClick();
                else
                    SaveAllAsDocumentClick();
            } },
    };
    for (const auto& [tab, name, run] : buttons)
        if (auto* b = tab->findChild<QAbstractButton*>(name))
            connect(b, &QAbstractButton::clicked, this, run);

    buildMenus({});
    // The pure-water tab is the active page while the sweep rows are built.
    tabs().setCurrentWidget(m_pureWater);
    m_pureWater->cb_numChange();
    m_seawater->cb_numChange();
    tabs().setCurrentWidget(&titlePage());
}

Tfrm_main::~Tfrm_main() = default;

void Tfrm_main::BitBtn4Click()
{
    QWidget* page = tabs().currentWidget();
    if (page == m_seawater) {
        m_seawater->clearRangesSet();
        m_seawater->BitBtn27Click(surfaceWindow());
    } else if (page == m_pureWater) {
        m_pureWater->clearRangesSet();
        m_pureWater->BitBtn22Click(surfaceWindow());
    } else {
        m_airGas->graph3D(surfaceWindow());
    }
}

} // namespace veltrane::welkin
