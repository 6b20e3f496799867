/*
 * Draws a diary as SVG text: Box, Label and DrawCurve append elements to _shapes, and Draw wraps
 * them at the end. Later elements cover earlier ones, so the order in Draw matters: background,
 * house bands, axes, then curves and ticks. X turns seconds of play into a horizontal place and Y
 * turns an amount into a height on a logarithmic scale. The diary has to hold at least one sample
 * and a time above zero.
 */
#include "playtest/bot/PacingChart.h"

#include "playtest/bot/Diary.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace playtest {

namespace {

constexpr double Width = 1100;
constexpr double Height = 600;
constexpr double Left = 100;
constexpr double Right = 1070;
constexpr double Top = 60;
// SVG's y grows downwards, so the bottom of the plot has the larger number.
constexpr double Bottom = 450;
constexpr double TickRowHeight = 26;

// The plot's scale runs over these powers of ten.
constexpr double LowestPower = -1.5;
// The scale spans 13 powers of ten over 390 units of height, 30 for each.
constexpr double HighestPower = 11.5;
constexpr std::array PowerLabels{"1", "1k", "1M", "1B"};
// The labels stand for powers 0, 3, 6 and 9; a label added to the array continues at 12, which is
// above the plot.
constexpr int PowersPerLabel = 3;

constexpr double SecondsPerHour = 3600;
constexpr double MostHourLabels = 15;

constexpr std::string_view Ink = "#2d2347";
constexpr std::string_view Grid = "#d9d2e9";
constexpr std::string_view Band = "#f4f0fb";
constexpr std::string_view Gold = "#c77d00";
constexpr std::string_view Pink = "#e0357f";
constexpr std::string_view Violet = "#7150d0";

class Chart {
public:
    // Keeps a reference, so the diary must outlive the chart.
    explicit Chart(const Diary& diary) : _diary(diary) {}

    std::string Draw(std::string_view title) {
        // The background has to come first or it would hide the rest. Shapes pile up in _shapes,
        // so a chart is good for one Draw.
        Box(0, 0, Width, Height, "white");
        Label(Left, Top - 24, title, "start", Ink, 20);
        DrawHouses();
        DrawAxes();
        DrawCurve(&Diary::Sample::passiveIncome, "passive coins a second", Gold, -12);
        DrawCurve(&Diary::Sample::followers, "followers", Pink, 36);
        DrawTicks(0, "ranks", _diary.ranksAt, Pink);
        DrawTicks(1, "chapters", _diary.chaptersAt, Violet);
        DrawTicks(2, "quests", _diary.questsAt, Gold);
        return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' "
                           "font-family='Inter, sans-serif'>\n{}</svg>\n",
                           Width, Height, _shapes);
    }

private:
    // The whole run always fills the width: the half-way moment lands at 585, between 100 and
    // 1070.
    double X(double seconds) const { return std::lerp(Left, Right, seconds / _diary.Now()); }

    static double Y(double amount) {
        // An amount of 0 has a logarithm of minus infinity, and the maximum puts it on the bottom
        // edge. An amount of 1000 has power 3, which is 4.5 / 13 of the way up, at y = 315.
        const double power = std::max(std::log10(amount), LowestPower);
        return std::lerp(Bottom, Top, (power - LowestPower) / (HighestPower - LowestPower));
    }

    void DrawHouses() {
        double start = 0;
        int number = 1;
        for (const double end : _diary.housesEndedAt) {
            // Each band starts where the last one ended. The time after the last end, in a house
            // still unfinished, gets no band.
            Box(X(start), Top, X(end) - X(start), Bottom - Top, number % 2 == 1 ? Band : "white");
            const double middle = X((start + end) / 2);
            Label(middle, Top + 18, fmt::format("#{}", number++), "middle");
            Label(middle, Top + 34, fmt::format("{:.0f} min", (end - start) / 60), "middle", Ink,
                  10);
            start = end;
        }
    }

    void DrawAxes() {
        int power = 0;
        for (const std::string_view label : PowerLabels) {
            const double y = Y(std::pow(10.0, power));
            Box(Left, y, Right - Left, 1, Grid);
            Label(Left - 10, y + 4, label, "end");
            power += PowersPerLabel;
        }
        Box(Left, Bottom, Right - Left, 1, Ink);
        // Rounded up to whole hours so that the labels stay few: 40 hours give a step of 3 and
        // labels at 0, 3 and so on to 39. Any run up to 15 hours has a label for every hour.
        const double step = std::ceil(_diary.Now() / SecondsPerHour / MostHourLabels);
        for (double hours = 0; hours * SecondsPerHour <= _diary.Now(); hours += step) {
            Box(X(hours * SecondsPerHour), Bottom, 1, 5, Ink);
            Label(X(hours * SecondsPerHour), Bottom + 20, fmt::format("{} h", hours), "middle");
        }
    }

    void DrawCurve(double Diary::Sample::*amount, std::string_view name, std::string_view color,
                   double nameOffset) {
        std::string points;
        for (const Diary::Sample& sample : _diary.samples) {
            points += fmt::format("{:.1f},{:.1f} ", X(sample.at), Y(sample.*amount));
        }
        _shapes += fmt::format("<polyline fill='none' stroke='{}' stroke-width='2' points='{}'/>\n",
                               color, points);
        // The name hangs at the height of the last sample. A negative offset lifts it above the
        // curve's end and a positive one drops it below, which is how Draw keeps the two names
        // apart.
        Label(Right, Y(_diary.samples.back().*amount) + nameOffset, name, "end", color);
    }

    void DrawTicks(int row, std::string_view name, const std::vector<double>& moments,
                   std::string_view color) {
        // The rows begin at 494, 520 and 546, below the hour labels; a tick is 18 high, so rows 26
        // apart do not touch.
        const double y = Bottom + 44 + row * TickRowHeight;
        Label(Left - 10, y + 13, fmt::format("{} {}", moments.size(), name), "end", color);
        for (const double moment : moments) {
            Box(X(moment), y, 1.2, 18, color);
        }
    }

    void Box(double x, double y, double width, double height, std::string_view color) {
        _shapes += fmt::format("<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' "
                               "fill='{}'/>\n",
                               x, y, width, height, color);
    }

    void Label(double x, double y, std::string_view text, std::string_view anchor,
               std::string_view color = Ink, int size = 13) {
        _shapes += fmt::format("<text x='{:.1f}' y='{:.1f}' text-anchor='{}' fill='{}' "
                               "font-size='{}'>{}</text>\n",
                               x, y, anchor, color, size, text);
    }

    const Diary& _diary;
    std::string _shapes;
};

} // namespace

std::string DrawPacingChart(const Diary& diary, std::string_view title) {
    return Chart(diary).Draw(title);
}

} // namespace playtest
