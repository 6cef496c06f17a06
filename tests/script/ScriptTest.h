#pragma once

#include "GameTest.h"
#include "game/plots/Plot.h"

/// A stage whose story and events a test dictates.
class TestPlot : public Plot {
public:
    TestPlot(int stageIndex, const std::string& story) : Plot(stageIndex, mounted(story)) {}

    using Plot::queue;

    std::optional<int> due;  ///< Reported for as long as it is set, as real stages do.

    /// Choice N leads to event 10 + N.
    bool f_aim() override {
        if (PlotMC::select == -1) return due && fire(*due);
        due.reset();
        fire(10 + std::exchange(PlotMC::select, -1));
        aimPlot();
        return true;
    }

private:
    static std::string_view mounted(const std::string& story) {
        platform::package().mount(platform::Package::build({{"story/Test.story", story}}));
        return "Test";
    }
};

class ScriptTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Puts a stage with that story in the place of the one being fought.
    static TestPlot& stage(const std::string& story = "") {
        const auto plot = make<TestPlot>(Main::plot().index, story);
        Main::plotMC->_plot = plot;
        return *plot;
    }

    /// Starts these lines as an event.
    TestPlot& play(const std::string& lines) {
        TestPlot& plot = stage(cat("[event ", ++lastEvent_, "]\n", lines));
        plot.due = lastEvent_;
        game.frames();
        return plot;
    }

    /// Adds a unit to the field at once.
    static Rw& place(const ManRow& row) {
        Plot& plot = Main::plot();
        plot.man[8] = {row};
        plot.getMan_init(plot.man[8]);
        Main::showMan(Main::side(row.manSide), row.manSide);
        return *Main::side(row.manSide).back();
    }

    void untilWaiting() {
        until([] { return PlotMC::zt == ScriptWaitClick; });
    }
    /// Counts the frames until the condition holds.
    int framesUntil(const std::function<bool()>& condition) {
        int count = -1;
        until([&] { return ++count, condition(); });
        return count;
    }

private:
    int lastEvent_ = 50;
};
