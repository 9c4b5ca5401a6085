#include "brenna/window/pure_water_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <tuple>

#include "brenna/window/gas_tab_controls.h"
#include "common/model/gas_pure_water_sweep.h"
#include "common/model/number_parse.h"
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

const QStringList kModels { "Millero experimental data", "Garsia-Gordon equation", "Recommended tabular data" };
const QStringList kSeriesTitles { "Millero experimental data", "Garcia-Gordon equation", "Recommended tabular data" };
const QStringList kPressureUnits { "bar", "mm Hg", "kPa" };
const QStringList kAltitudeUnits { "meters", "feet" };

//! The references of the three models, shown by the information button.
const char* const kModelReferences[] = {
    "The data were taken from several journal articles on the measurement of the solubility of oxygen in "
    "water, compiled and fitted by F. J. Millero.\r\nSee the help file for the list of articles.",
    "H. E. Garcia and L. I. Gordon, \"Oxygen solubility in seawater: better fitting equations\", "
    "Limnology and Oceanography 37 (1992) 1307-1312.",
    "M. L. Hitchman, \"Measurement of dissolved oxygen\", John Wiley & Sons, New York, 1978 "
    "(recommended tabular data).",
};

} // namespace

template <class Rules>
PureWaterTab<Rules>::PureWaterTab(const GasTabSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    build();
    updateTitles();
    cb_numChange();
}

template <class Rules>
void PureWaterTab<Rules>::build()
{
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;

    m_method = new RadioGroup("rg_method", "Model", kModels, 0, inputs);
    form->addWidget(m_method, row, 0, 1, 3);
    m_info = MakeButton("BitBtn25", "?", inputs);
    m_info->setToolTip("Where the data of the model come from");
    m_info->setMaximumWidth(30);
    form->addWidget(m_info, row++, 3, Qt::AlignTop);

    auto* sweepBox = MakeGroup("Sweep", inputs);
    auto* sweepLayout = new QVBoxLayout(sweepBox);
    sweepLayout->setContentsMargins(6, 2, 6, 2);
    m_rbTemp = MakeRadio("rbtemp", "From temperature", true, sweepBox);
    m_rbPress = MakeRadio("rbpress", "From external pressure", false, sweepBox);
    m_rbAlt = MakeRadio("rbalt", "From altitude", false, sweepBox);
    sweepLayout->addWidget(m_rbTemp);
    sweepLayout->addWidget(m_rbPress);
    sweepLayout->addWidget(m_rbAlt);
    form->addWidget(sweepBox, row++, 0, 1, 4);

    m_temStartLabel = MakeLabel("Start t", inputs, "lb_temstart");
    m_temStart = NumberEdit("ed_temstart", "5", inputs, true);
    m_temEndLabel = MakeLabel("End t", inputs, "lb_temend");
    m_temEnd = NumberEdit("edtemend", "25", inputs, true);
    m_temUnit = new RadioGroup("rg_temun", "", { "°C", "K" }, 0, inputs);
    form->addWidget(m_temStartLabel, row, 0);
    form->addWidget(m_temStart, row, 1);
    form->addWidget(m_temUnit, row, 2, 2, 2);
    ++row;
    form->addWidget(m_temEndLabel, row, 0);
    form->addWidget(m_temEnd, row++, 1);

    m_prStartLabel = MakeLabel("Start p", inputs, "lb_prstart");
    m_prStart = NumberEdit("ed_prstart", "0.5", inputs, true);
    m_prEndLabel = MakeLabel("p", inputs, "lb_prend");
    m_prEnd = NumberEdit("ed_prend", "1.0", inputs, true);
    m_prUnit = new RadioGroup("rg_un", "", kPressureUnits, 0, inputs);
    form->addWidget(m_prStartLabel, row, 0);
    form->addWidget(m_prStart, row, 1);
    form->addWidget(m_prUnit, row, 2, 2, 2);
    ++row;
    form->addWidget(m_prEndLabel, row, 0);
    form->addWidget(m_prEnd, row++, 1);

    m_altPrLabel = MakeLabel("Sea-level p", inputs, "lb_altpr");
    m_altPr = NumberEdit("ed_altpr", "1.000", inputs, false);
    m_altUnit = new RadioGroup("rg_altun", "", kPressureUnits, 0, inputs, Qt::Horizontal);
    form->addWidget(m_altPrLabel, row, 0);
    form->addWidget(m_altPr, row++, 1);
    form->addWidget(m_altUnit, row++, 0, 1, 4);

    form->addWidget(MakeLabel("Humidity, %", inputs, "lb_hum"), row, 0);
    m_humidity = NumberEdit("ed_hum", "100", inputs, false);
    form->addWidget(m_humidity, row++, 1);
    const int scale = m_settings.humidityScale;
    m_humidityBar = MakeScrollBar("sb_hud", Qt::Horizontal, 0, 100 * scale, 100 * scale, inputs);
    m_humidityBar->setSingleStep(scale);
    m_humidityBar->setPageStep(10 * scale);
    form->addWidget(m_humidityBar, row++, 0, 1, 4);

    form->addWidget(MakeLabel("Points", inputs, "lb_num11"), row, 0);
    m_points = MakePointList("cb_num11", { "10", "20", "30", "40", "50", "Single point" }, "50", inputs);
    form->addWidget(m_points, row++, 1, 1, 2);

    m_con = new RadioGroup("rg_con", "Output unit", { "mg/kg water", "ml/kg water", "micromol/kg water" }, 2, inputs);
    form->addWidget(m_con, row++, 0, 1, 4);
    m_plot = new RadioGroup("rg_plot1", "Plot", { "per kg", "per litre" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_plot, row++, 0, 1, 4);

    m_calculate = MakeButton("BitBtn18", " Calculate", inputs);
    m_compareModels = MakeButton("BitBtn24", "Compare models", inputs);
    form->addWidget(m_calculate, row, 0, 1, 2);
    form->addWidget(m_compareModels, row++, 2, 1, 2);
    m_modelList = MakeList("clb_cmpmodel", inputs);
    for (const QString& m : kModels) {
        auto* item = new QListWidgetItem(m, m_modelList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_modelList->setMaximumHeight(64);
    form->addWidget(m_modelList, row++, 0, 1, 4);
    m_compare = MakeButton("bb_cmpmodel", "Compare", inputs);
    m_close = MakeButton("bb_close", "Close", inputs);
    form->addWidget(m_compare, row, 0, 1, 2);
    form->addWidget(m_close, row++, 2, 1, 2);
    bb_closeClick();

    m_surfaceType = new RadioGroup("rg_atp", "3D surface", { "a, t", "a, p", "t, p" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_surfaceType, row++, 0, 1, 4);
    m_graph3D = MakeButton("BitBtn22", "3D-Graph", inputs);
    form->addWidget(m_graph3D, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart2");
    m_chart->addLine(kSeriesTitles[0], Qt::blue);
    m_chart->addLine(kSeriesTitles[1], Qt::black);
    m_chart->addLine(kSeriesTitles[2], Qt::red);
    ClearAndHideSeries(*m_chart);
    m_grid = MakeStringGrid("sg_11", GridShape { 3, 2, 0, 1, 110, false });
    std::tie(m_readX, m_readY) = LayOutWorkingTab(*this, inputs, m_chart, m_grid, "lb_readx", "lb_ready");

    connect(m_info, &QPushButton::clicked, this, [this] { BitBtn25Click(); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { BitBtn18Click(); });
    connect(m_compareModels, &QPushButton::clicked, this, [this] { BitBtn24Click(); });
    connect(m_compare, &QPushButton::clicked, this, [this] { bb_cmpmodelClick(); });
    connect(m_close, &QPushButton::clicked, this, [this] { bb_closeClick(); });
    for (QRadioButton* r : { m_rbTemp, m_rbPress, m_rbAlt })
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                sweepChanged();
        });
    for (QLineEdit* e : { m_temStart, m_temEnd, m_prStart, m_prEnd, m_altPr })
        connect(e, &QLineEdit::textChanged, this, [this] { inputChanged(); });
    for (RadioGroup* g : { m_temUnit, m_prUnit, m_altUnit, m_con, m_plot })
        g->onChanged([this] {
            updateTitles();
            inputChanged();
        });
    m_method->onChanged([this] {
        if (m_settings.modelTitles)
            surfaceNoLongerHolds();
        updateTitles();
        inputChanged();
    });
    if (m_settings.humidityChecked)
        OnEditFinished(
            *m_humidity, [this] { CheckHumidityEdit(*m_humidity, *m_humidityBar, m_settings.humidityScale); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputChanged(); });
    connect(m_humidityBar, &QScrollBar::valueChanged, this, [this](int p) { humidityScrolled(p); });
    m_surfaceType->onChanged([this] {
        m_rangesSet = false;
        if (m_surfaceTypeChanged)
            m_surfaceTypeChanged();
    });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) { readout(v); });
    m_chart->chart()->legend()->setShowToolTips(true); // the whole title of an entry cut short
    sweepChanged();
}

template <class Rules>
gas::PureWaterSweep PureWaterTab<Rules>::sweep() const
{
    if (m_rbPress->isChecked())
        return gas::PureWaterSweep::Pressure;
    if (m_rbAlt->isChecked())
        return gas::PureWaterSweep::Altitude;
    return gas::PureWaterSweep::Temperature;
}

template <class Rules>
gas::PureWaterInputs PureWaterTab<Rules>::inputs() const
{
    gas::PureWaterInputs in;
    in.model = static_cast<gas::PureWaterModel>(m_method->index());
    in.sweep = sweep();
    in.temStart = ToStdString(m_temStart->text());
    in.temEnd = ToStdString(m_temEnd->text());
    in.kelvin = m_temUnit->index() == 1;
    in.prStart = ToStdString(m_prStart->text());
    in.prEnd = ToStdString(m_prEnd->text());
    in.pressureUnit = m_prUnit->index();
    in.altPressure = ToStdString(m_altPr->text());
    in.altPressureUnit = static_cast<gas::PressureUnit>(m_altUnit->index());
    in.humidity = ToStdString(m_humidity->text());
    in.points = ToStdString(m_points->currentText());
    in.unit = static_cast<gas::SolubilityUnit>(m_con->index());
    return in;
}

template <class Rules>
void PureWaterTab<Rules>::sweepChanged()
{
    m_switching = true;
    const auto s = sweep();
    const bool tSweep = s == gas::PureWaterSweep::Temperature;
    const bool altitude = s == gas::PureWaterSweep::Altitude;
    m_temStart->setVisible(tSweep);
    m_temStartLabel->setVisible(tSweep);
    m_temEndLabel->setText(tSweep ? "End t" : "t");
    m_prStart->setVisible(!tSweep);
    m_prStartLabel->setVisible(!tSweep);
    m_prStartLabel->setText(altitude ? "Start altitude" : "Start p");
    m_prEndLabel->setText(tSweep ? "p" : altitude ? "End altitude" : "End p");
    m_altPr->setVisible(altitude);
    m_altPrLabel->setVisible(altitude);
    m_altUnit->setVisible(altitude);
    if (altitude) {
        m_prStart->setText("0");
        m_prEnd->setText("1000");
        m_prUnit->setItems(kAltitudeUnits, 0);
    } else {
        m_prEnd->setText("1.0");
        if (m_prUnit->items() != kPressureUnits)
            m_prUnit->setItems(kPressureUnits, 0);
    }
    m_switching = false;
    updateTitles();
    inputChanged();
}

template <class Rules>
void PureWaterTab<Rules>::inputChanged()
{
    if (m_switching)
        return;
    if (m_clearBeforeCalculate)
        ClearAndHideSeries(*m_chart);
    cb_numChange();
}

template <class Rules>
void PureWaterTab<Rules>::cb_numChange()
{
    auto rows = gas::PureWaterRows(inputs());
    if (rows && !rows->empty())
        WriteSweepColumn(*m_grid, *rows);
}

template <class Rules>
void PureWaterTab<Rules>::humidityScrolled(int position)
{
    m_humidity->setText(HumidityText(position, m_settings.humidityScale));
    ClearAndHideSeries(*m_chart);
    ClearResultCells(*m_grid);
    if (m_settings.modelTitles)
        surfaceNoLongerHolds();
}

template <class Rules>
void PureWaterTab<Rules>::surfaceNoLongerHolds()
{
    m_rangesSet = false;
    if (m_surfaceTypeChanged)
        m_surfaceTypeChanged();
}

template <class Rules>
void PureWaterTab<Rules>::updateTitles()
{
    const QString model = kModels[m_method->index()];
    m_chart->setTitle(
        m_settings.modelTitles ? "Oxygen solubility (" + model + ")" : "Oxygen solubility in water(" + model + ")");
    QString x;
    switch (sweep()) {
    case gas::PureWaterSweep::Temperature:
        x = m_temUnit->index() == 1 ? "T, K" : "T, °C";
        break;
    case gas::PureWaterSweep::Pressure:
        x = "p, " + kPressureUnits.value(m_prUnit->index());
        break;
    case gas::PureWaterSweep::Altitude:
        x = kAltitudeUnits.value(m_prUnit->index());
        break;
    }
    static const char* const kUnit[] = { "mg", "ml", "µmol" };
    static const char* const kAxisUnit[] = { "C, mg", "C, ml", "C, micromol" };
    const int unit = m_con->index();
    const QString suffix = m_plot->index() == 0 ? "/Kg water" : "/l water";
    SetCell(*m_grid, 0, 0, x);
    SetCell(*m_grid, 1, 0, QString("[O₂]eq,  %1/Kg").arg(kUnit[unit]));
    SetCell(*m_grid, 2, 0, QString("[O₂]eq,  %1/l").arg(kUnit[unit]));
    m_chart->setAxisTitles(x, kAxisUnit[unit] + suffix);
}

template <class Rules>
void PureWaterTab<Rules>::writeRows(const gas::SweepResult<typename Rules::Real>& rows, int series)
{
    if (rows.column0.empty())
        return;
    WriteSweepColumn(*m_grid, rows.column0);
    WriteResultColumn(*m_grid, 1, rows.value, 3);
    WriteResultColumn(*m_grid, 2, rows.second, 3);
    QXYSeries* s = m_chart->xySeries(series);
    const bool perLitre = m_plot->index() == 1;
    QList<QPointF> points;
    for (std::size_t i = 0; i < rows.value.size(); ++i) {
        const double x = ParseDouble(rows.column0[i]).valueOr(0);
        points << QPointF(x, static_cast<double>(perLitre ? rows.second[i] : rows.value[i]));
    }
    s->replace(points);
    m_chart->rescale();
}

template <class Rules>
void PureWaterTab<Rules>::BitBtn18Click()
{
    if (m_settings.modelTitles)
        surfaceNoLongerHolds();
    const auto rows = gas::CalculatePureWater<Rules>(inputs());
    ShowModelMessages(rows.messages);
    if (rows.column0.empty())
        return;
    if (m_clearBeforeCalculate)
        ClearAndHideSeries(*m_chart);
    m_chart->clearSeries(0);
    writeRows(rows, 0);
}

template <class Rules>
void PureWaterTab<Rules>::bb_cmpmodelClick()
{
    bb_closeClick();
    ClearAndHideSeries(*m_chart);
    std::array<bool, 3> ticked {};
    for (int i = 0; i < 3; ++i)
        ticked[static_cast<std::size_t>(i)] = m_modelList->item(i)->checkState() == Qt::Checked;
    m_clearBeforeCalculate = false;
    const auto runs = gas::ComparePureWaterModels<Rules>(inputs(), ticked);
    for (const auto& run : runs) {
        const int model = static_cast<int>(run.model);
        m_method->setIndexQuietly(model);
        updateTitles();
        ShowModelMessages(run.rows.messages);
        writeRows(run.rows, model);
        if (QXYSeries* s = m_chart->xySeries(model); s && s->count() > 0)
            SetInLegend(*s, true);
    }
    m_clearBeforeCalculate = true;
}

template <class Rules>
void PureWaterTab<Rules>::BitBtn24Click()
{
    m_modelList->show();
    m_compare->show();
    m_close->show();
}

template <class Rules>
void PureWaterTab<Rules>::bb_closeClick()
{
    m_modelList->hide();
    m_compare->hide();
    m_close->hide();
}

template <class Rules>
void PureWaterTab<Rules>::BitBtn25Click()
{
    ShowInformation("Information!", kModelReferences[m_method->index()]);
}

template <class Rules>
void PureWaterTab<Rules>::readout(QPointF value)
{
    switch (sweep()) {
    case gas::PureWaterSweep::Temperature:
        ShowPointerReadout(*m_readX, *m_readY, value, EditNumber(*m_temEnd), { "T=", 4, 1, "O2=", 4, 1 });
        break;
    case gas::PureWaterSweep::Pressure:
        ShowPointerReadout(*m_readX, *m_readY, value, EditNumber(*m_prEnd), { "P=", 4, 2, "O2=", 4, 1 });
        break;
    case gas::PureWaterSweep::Altitude:
        ShowPointerReadout(*m_readX, *m_readY, value, EditNumber(*m_prEnd), { "h=", 4, 0, "O2=", 4, 1 });
        break;
    }
}

template <class Rules>
QString PureWaterTab<Rules>::tableHeader() const
{
    return m_chart->title();
}

template <class Rules>
void PureWaterTab<Rules>::BitBtn22Click(Tfrm_3DG& window)
{
    TGraph3D& g = window.graph();
    if (!m_rangesSet) {
        veltrane::Messages messages;
        auto centre = gas::PureWaterSurfaceCentre(
            inputs(), static_cast<gas::PureWaterSurfaceType>(m_surfaceType->index()), messages);
        ShowModelMessages(messages);
        if (!centre) {
            ShowError("Error:", ToQString(centre.error()));
            return;
        }
        m_surface = *centre;
        const auto setup = gas::PureWaterSurfaceAxes(m_surface, window.sx(), window.sy());
        SetGraph3DRanges(5, 5, 5, g, 0, 0, static_cast<float>(setup.y.to), static_cast<float>(setup.y.from),
            static_cast<float>(setup.x.to), static_cast<float>(setup.x.from));
        g.automaticZ = true;
        window.setTitleText(ToQString(setup.title));
        g.axes[0].title = ToQString(setup.x.name);
        g.axes[1].title = ToQString(setup.y.name);
        g.axes[2].title = ToQString(setup.valueName);
    }
    m_rangesSet = true;
    window.show();
    const float a0 = m_surface.altitude, t0 = m_surface.temperature, p0 = m_surface.pressure;
    float xStep = 10 * a0 * window.gx(), yStep = 10 * t0 * window.gy();
    switch (m_surface.type) {
    case gas::PureWaterSurfaceType::AltitudeTemperature:
        break;
    case gas::PureWaterSurfaceType::AltitudePressure:
        yStep = 10 * p0 * window.gy();
        break;
    case gas::PureWaterSurfaceType::TemperaturePressure:
        xStep = 10 * t0 * window.gx();
        yStep = 10 * p0 * window.gy();
        break;
    }
    const auto surface = m_surface;
    BuildGraph3DSurface(
        g, [surface](float x, float y) { return static_cast<double>(gas::PureWaterSurface(surface, x, y)); }, xStep,
        yStep);
    DrawGraph3D(g);
}

template class PureWaterTab<gas::BrennaRules>;
template class PureWaterTab<gas::WelkinRules>;

} // namespace veltrane::brenna
