#include "brenna/window/fluid_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <cmath>
#include <tuple>

#include "brenna/window/gas_tab_controls.h"
#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"
#include "common/window/chart_view.h"
#include "common/window/graph3d.h"
#include "common/window/key_filter.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/widgets.h"

namespace veltrane::brenna {

using namespace veltrane::window;

namespace {

//! The edits and selectors of the twelve ions, in the order of kFluidIonTable.
const std::array<std::pair<const char*, const char*>, kFluidIons> kIonControls { {
    { "ed_mg", "rb1_8" },
    { "ed_na", "rb2_8" },
    { "ed_Cl", "rb3_8" },
    { "ed_SO4", "rb4_8" },
    { "ed_ca", "rb_Ca" },
    { "ed_K", "rb_K" },
    { "ed_Br", "rb_Br" },
    { "ed_i", "rb_I" },
    { "ed_Sr", "rg_Sr" },
    { "ed_HCO3", "rg_HCO3" },
    { "ed_CO3", "rg_CO3" },
    { "ed_F", "rg_F" },
} };

} // namespace

FluidTab::FluidTab(QWidget* parent)
    : QWidget(parent)
{
    build();
    rg_grfClick();
    selectIon(gas::kMg);
}

void FluidTab::build()
{
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(2);
    int row = 0;

    auto* ionBox = MakeGroup("Composition, mol/kg (● the swept ion)", inputs, "gb_ions");
    auto* ionGrid = new QGridLayout(ionBox);
    ionGrid->setContentsMargins(4, 2, 4, 2);
    ionGrid->setVerticalSpacing(1);
    for (int i = 0; i < kFluidIons; ++i) {
        const auto& ion = kFluidIonTable[static_cast<std::size_t>(i)];
        const auto& [edit, selector] = kIonControls[static_cast<std::size_t>(i)];
        auto* r = MakeRadio(selector, ion.name, false, ionBox);
        auto* e = NumberEdit(edit, ion.defaultMolality, ionBox, true, 80);
        m_selectors[static_cast<std::size_t>(i)] = r;
        m_ions[static_cast<std::size_t>(i)] = e;
        const int col = (i % 2) * 2;
        ionGrid->addWidget(r, i / 2, col);
        ionGrid->addWidget(e, i / 2, col + 1);
        connect(r, &QRadioButton::clicked, this, [this, i] { selectIon(i); });
        connect(e, &QLineEdit::textChanged, this, [this] { Edit23Change(); });
    }
    form->addWidget(ionBox, row++, 0, 1, 4);

    form->addWidget(MakeLabel("from", inputs), row, 0);
    m_start = NumberEdit("edit26", "0.05282", inputs, true, 80);
    form->addWidget(m_start, row, 1);
    form->addWidget(MakeLabel("to", inputs), row, 2);
    m_end = NumberEdit("Edit23", "0.8", inputs, true, 80);
    form->addWidget(m_end, row++, 3);
    m_unitX = new RadioGroup("rg_x", "", { "mol/kg soln.", "mg/Kg soln." }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_unitX, row++, 0, 1, 4);

    form->addWidget(MakeLabel("t, °C", inputs, "lb_tem3"), row, 0);
    m_temperature = NumberEdit("Edit24", "25", inputs, false, 80);
    form->addWidget(m_temperature, row, 1);
    form->addWidget(MakeLabel("Points", inputs, "lb_num9"), row, 2);
    m_points = MakePointList("cb1_9", { "50", "40", "30", "20", "10", "Single point" }, "50", inputs);
    form->addWidget(m_points, row++, 3);
    form->addWidget(MakeLabel("pH", inputs, "lb_pH"), row, 0);
    m_pH = NumberEdit("ed_pH", "8.20", inputs, false, 80);
    form->addWidget(m_pH, row, 1);
    form->addWidget(MakeLabel("γ(H+)", inputs, "lb_g"), row, 2);
    m_gammaH = NumberEdit("ed_g", "1.00", inputs, false, 80);
    form->addWidget(m_gammaH, row++, 3);

    form->addWidget(MakeLabel("Pressure", inputs, "lb_pr3"), row, 0);
    m_pressure = NumberEdit("ed_pr3", "760", inputs, true, 80);
    form->addWidget(m_pressure, row++, 1);
    m_pressureUnit = new RadioGroup("rg_pr3", "", { "bar", "mm Hg", "kPa" }, 1, inputs, Qt::Horizontal);
    form->addWidget(m_pressureUnit, row++, 0, 1, 4);
    form->addWidget(MakeLabel("Humidity, %", inputs, "lb_hum3"), row, 0);
    m_humidity = NumberEdit("ed_hum3", "100", inputs, false, 80);
    form->addWidget(m_humidity, row++, 1);
    m_humidityBar = MakeScrollBar("ScrollBar1", Qt::Horizontal, 0, 100, 100, inputs);
    m_humidityBar->setPageStep(10);
    form->addWidget(m_humidityBar, row++, 0, 1, 4);
    m_con = new RadioGroup("rg_con3", "Output unit", { "mg/kg", "ml/kg", "micromol/kg" }, 2, inputs, Qt::Horizontal);
    form->addWidget(m_con, row++, 0, 1, 4);
    m_plot = new RadioGroup("rg_grf", "Plot", { "concentration", "ratio" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_plot, row++, 0, 1, 4);
    m_calculate = MakeButton("BitBtn4", "Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_surfaceType = new RadioGroup("rg_cpt", "3D surface", { "c, t", "c, p", "t, p" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_surfaceType, row++, 0, 1, 4);
    m_graph3D = MakeButton("BitBtn21", "3D-Graph", inputs);
    form->addWidget(m_graph3D, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart3");
    m_chart->addLine("O2", Qt::blue);
    m_chart->setLegendVisible(false);
    m_chart->setTitle("Oxygen solubility vs fluid composition");
    m_grid = MakeStringGrid("sg_ex_9", GridShape { 3, 2, 0, 1, 110, false });
    SetCell(*m_grid, 1, 0, "[O₂]eq");
    SetCell(*m_grid, 2, 0, "[O₂]eq/[O₂]°");
    std::tie(m_readX, m_readY) = LayOutWorkingTab(*this, inputs, m_chart, m_grid, "lb_readx3", "lb_ready3");

    connect(m_calculate, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    for (QLineEdit* e : { m_start, m_end, m_temperature, m_pressure })
        connect(e, &QLineEdit::textChanged, this, [this] { Edit23Change(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { Edit23Change(); });
    m_unitX->onChanged([this] { Edit23Change(); });
    m_con->onChanged([this] { Edit23Change(); });
    m_plot->onChanged([this] { rg_grfClick(); });
    m_pressureUnit->onChanged([this] {
        static const char* const kDefaults[] = { "1.0", "760", "101.325" };
        m_pressure->setText(kDefaults[m_pressureUnit->index()]);
    });
    connect(m_humidityBar, &QScrollBar::valueChanged, this, [this](int p) { humidityScrolled(p); });
    m_surfaceType->onChanged([this] {
        m_rangesSet = false;
        if (m_surfaceTypeChanged)
            m_surfaceTypeChanged();
    });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, EditNumber(*m_end), { "Conc=", 4, 2, "O2=", 4, 1 });
    });
}

FluidInputs FluidTab::inputs() const
{
    FluidInputs in;
    for (int i = 0; i < kFluidIons; ++i)
        in.ions[static_cast<std::size_t>(i)] = ToStdString(m_ions[static_cast<std::size_t>(i)]->text());
    in.selected = m_selected;
    in.start = ToStdString(m_start->text());
    in.end = ToStdString(m_end->text());
    in.mgPerKg = m_unitX->index() == 1;
    in.temperature = ToStdString(m_temperature->text());
    in.pH = ToStdString(m_pH->text());
    in.gammaH = ToStdString(m_gammaH->text());
    in.pressure = ToStdString(m_pressure->text());
    in.pressureUnit = static_cast<PressureUnit>(m_pressureUnit->index());
    in.humidity = ToStdString(m_humidity->text());
    in.unit = static_cast<SolubilityUnit>(m_con->index());
    in.points = ToStdString(m_points->currentText());
    return in;
}

void FluidTab::selectIon(int ion)
{
    m_selected = ion;
    m_selectors[static_cast<std::size_t>(ion)]->setChecked(true);
    m_start->setText(m_ions[static_cast<std::size_t>(ion)]->text());
    SetCell(*m_grid, 0, 0, kFluidIonTable[static_cast<std::size_t>(ion)].axisLabel);
    Edit23Change();
}

void FluidTab::Edit23Change()
{
    if (!m_chart)
        return;
    m_chart->clearAllSeries();
    auto rows
        = SweepRows(ToStdString(m_start->text()), ToStdString(m_end->text()), ToStdString(m_points->currentText()), 5);
    if (rows && !rows->empty())
        WriteSweepColumn(*m_grid, *rows);
}

void FluidTab::rg_grfClick()
{
    m_chart->setAxisTitles("C of selected ion", m_plot->index() == 1 ? "[O2]eq/[O2]°" : "[O2], micromol/Kg");
    Edit23Change();
}

void FluidTab::humidityScrolled(int position)
{
    m_humidity->setText(QString::number(position));
    m_chart->clearAllSeries();
    ClearResultCells(*m_grid);
}

void FluidTab::BitBtn4Click()
{
    const auto rows = CalculateFluid(inputs());
    ShowModelMessages(rows.messages);
    if (!rows.writtenBack.empty())
        m_temperature->setText(ToQString(rows.writtenBack));
    if (rows.column0.empty())
        return;
    m_chart->clearAllSeries();
    WriteSweepColumn(*m_grid, rows.column0);
    WriteResultColumn(*m_grid, 1, rows.value, 3);
    WriteResultColumn(*m_grid, 2, rows.second, 3);
    const bool ratio = m_plot->index() == 1;
    QList<QPointF> points;
    for (std::size_t i = 0; i < rows.value.size(); ++i)
        points << QPointF(ParseDouble(rows.column0[i]).valueOr(0), ratio ? rows.second[i] : rows.value[i]);
    m_chart->xySeries(0)->replace(points);
    m_chart->rescale();
}

QString FluidTab::tableHeader() const
{
    return "Oxygen solubility vs fluid composition, swept ion "
        + QString(kFluidIonTable[static_cast<std::size_t>(m_selected)].name);
}

void FluidTab::BitBtn21Click(Tfrm_3DG& window)
{
    TGraph3D& g = window.graph();
    const auto in = inputs();
    if (!m_rangesSet) {
        auto centre = FluidSurfaceCentre(in, static_cast<FluidSurfaceType>(m_surfaceType->index()));
        if (!centre) {
            ShowError("Error:", ToQString(centre.error()));
            return;
        }
        m_surface = *centre;
        const double swept = ParseDouble(in.ions[static_cast<std::size_t>(in.selected)]).valueOr(0);
        auto setup = FluidSurfaceAxes(m_surface, swept, window.sx(), window.sy());
        m_span = std::abs(m_surface.concentration - swept);
        const QString u = in.mgPerKg ? "mg/Kg" : "mol/kg";
        static const char* const kFrom[] = { "C (%1) and t (°C)", "C (%1) and p (bar)", "t (°C) and p (bar)" };
        const int type = static_cast<int>(m_surface.type);
        window.setTitleText("Oxygen solubility from " + QString(kFrom[type]).arg(u));
        g.axes[0].title = type == 2 ? QString("t, °C") : "C, " + u;
        g.axes[1].title = type == 0 ? QString("t, °C") : QString("p, bar");
        g.axes[2].title = ToQString(setup.valueName);
        SetGraph3DRanges(5, 5, 5, g, 0, 0, static_cast<float>(setup.y.to), static_cast<float>(setup.y.from),
            static_cast<float>(setup.x.to), static_cast<float>(setup.x.from));
        g.automaticZ = true;
    }
    m_rangesSet = true;
    window.show();
    const float t0 = m_surface.temperature, p0 = m_surface.pressure;
    float xStep = 5 * static_cast<float>(m_span) * window.gx(), yStep = 10 * t0 * window.gy();
    switch (m_surface.type) {
    case FluidSurfaceType::ConcentrationTemperature:
        break;
    case FluidSurfaceType::ConcentrationPressure:
        yStep = 10 * p0 * window.gy();
        break;
    case FluidSurfaceType::TemperaturePressure:
        xStep = 10 * t0 * window.gx();
        yStep = 10 * p0 * window.gy();
        break;
    }
    const auto surface = m_surface;
    BuildGraph3DSurface(
        g, [surface](float x, float y) { return static_cast<double>(FluidSurface(surface, x, y)); }, xStep, yStep);
    DrawGraph3D(g);
}

} // namespace veltrane::brenna
