#pragma once
// A stand-in for the main window: it holds a system read from an example file,
// runs real sweeps on it and keeps what the graph windows asked of it; the
// menu items of the graph windows found by their text.

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/window_driver.h"

#include "species/model/spc_file.h"
#include "species/model/speciation_sweep.h"
#include "species/window/graph_host.h"

namespace veltrane::species::testing {

class TestHost : public GraphHost {
public:
    explicit TestHost(const std::string& file)
    {
        const auto opened = ReadDataFile(file);
        EXPECT_TRUE(opened.ok()) << (opened.ok() ? std::string() : opened.error());
        if (opened.ok())
            profile = opened->profile;
    }

    static std::string Example(const std::string& name)
    {
        return std::string(VELTRANE_SOURCE_DIR) + "/data/species/examples/" + name;
    }
    static std::string Fixture(const std::string& name)
    {
        return std::string(VELTRANE_SOURCE_DIR) + "/tests/species/fixtures/" + name;
    }

    //! A calculation from the main window.
    bool calculate(const SweepSettings& settings)
    {
        const SweepOutcome outcome = RunSweep(profile, settings, results, LgSource::Texts);
        for (const Message& m : outcome.messages)
            messages.push_back(m.text);
        return outcome.done;
    }

    const SweepResults& sweepResults() const override { return results; }
    SpeciationProfile& workingProfile() override { return profile; }
    SweepOutcome rerunSweep() override
    {
        ++reruns;
        SweepOutcome outcome = RunSweep(profile, results.settings, results, LgSource::Values);
        for (const Message& m : outcome.messages)
            messages.push_back(m.text);
        return outcome;
    }
    void showNumericalValues(View view) override { numericalViews.push_back(view); }
    void showMainWindow() override { ++mainWindowShown; }

    SpeciationProfile profile;
    SweepResults results;
    std::vector<std::string> messages;
    std::vector<View> numericalViews;
    int mainWindowShown = 0;
    int reruns = 0;
};

//! The item `text` of a window's menu bar or of one of its menus; a missing
//! one fails the test cleanly.
inline QAction* MenuItem(QMainWindow& window, const QString& text)
{
    QList<QAction*> actions = window.menuBar()->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->text() == text)
            return actions[i];
        if (actions[i]->menu())
            actions += actions[i]->menu()->actions();
    }
    throw veltrane::test::MissingControl("no menu item \"" + text.toStdString() + "\"");
}

//! Chooses that item.
inline void ChooseMenuItem(QMainWindow& window, const QString& text)
{
    MenuItem(window, text)->trigger();
    QCoreApplication::processEvents();
}

inline SweepSettings PHSweep(int points = 201)
{
    SweepSettings s;
    s.kind = SweepKind::PH;
    s.points = points;
    return s;
}

inline SweepSettings PXSweep(int varied, int basis)
{
    SweepSettings s;
    s.kind = SweepKind::PX;
    s.varied = varied;
    s.basis = basis;
    return s;
}

inline SweepSettings TotalSweep(int varied)
{
    SweepSettings s;
    s.kind = SweepKind::Total;
    s.varied = varied;
    return s;
}

} // namespace veltrane::species::testing
