/*
 * Stands in for the game's window: each setter adds a line to one shared log, then changes the
 * stored state, so a test can check the order of calls as well as the final values. Notices and
 * name prompts take replies from the front of their queues and use a default once these are empty.
 * Queries and event pumps leave no log line; pumps are counted instead.
 */
#include "fakeview.h"

#include "gamesession.h"

namespace {
std::string GridName(Grid grid) { return grid == Grid::computerGrid ? "computer" : "player"; }
}  // namespace

std::string& FakeView::Text(Grid grid, int index) {
    // The checked at() throws std::out_of_range for an index outside 0 to 99, so a bad cell number
    // fails the test.
    return (grid == Grid::computerGrid ? computerText : playerText)
        .at(static_cast<std::size_t>(index));
}

std::optional<CellColour>& FakeView::Colour(Grid grid, int index) {
    return (grid == Grid::computerGrid ? computerColour : playerColour)
        .at(static_cast<std::size_t>(index));
}

std::vector<std::string> FakeView::NoticeTexts() const {
    std::vector<std::string> texts;
    for (const auto& notice : notices) texts.push_back(notice.text);
    return texts;
}

// Only the records go: cell contents, queued answers and the pump count carry over.
void FakeView::ClearRecords() {
    log.clear();
    notices.clear();
    prompts.clear();
}

NoticeAnswer FakeView::ShowNotice(const std::string& text, const std::string& title,
                                  NoticeStyle style) {
    log.push_back("notice:" + text);
    notices.push_back({text, title, style});
    // Runs once the notice is recorded but before an answer is taken, so the callback sees the
    // state while the notice is open and can still queue its answer.
    if (onNotice) onNotice(notices.back());
    if (!answers.empty()) {
        const NoticeAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return style == NoticeStyle::yesNo ? NoticeAnswer::no : NoticeAnswer::ok;
}

std::string FakeView::AskName(const std::string& prompt) {
    log.push_back("ask:" + prompt);
    prompts.push_back(prompt);
    if (names.empty()) return "";
    std::string name = names.front();
    names.pop_front();
    return name;
}

void FakeView::SetCellText(Grid grid, int index, const std::string& text) {
    log.push_back("text:" + GridName(grid) + ":" + std::to_string(index) + ":" + text);
    Text(grid, index) = text;
}

std::string FakeView::GetCellText(Grid grid, int index) const {
    // The cast only lets a const method reuse Text; the cell is copied out and not changed.
    return const_cast<FakeView*>(this)->Text(grid, index);
}

void FakeView::SetCellColour(Grid grid, int index, CellColour colour) {
    log.push_back("colour:" + GridName(grid) + ":" + std::to_string(index));
    Colour(grid, index) = colour;
}

void FakeView::SetStatusText(const std::string& text) {
    log.push_back("status:" + text);
    status = text;
}

void FakeView::SetMessageText(const std::string& text) {
    log.push_back("message:" + text);
    message = text;
}

void FakeView::SetSizeOptionEnabled(int size, bool on) {
    log.push_back("enable:" + std::to_string(size) + (on ? ":on" : ":off"));
    optionEnabled.at(static_cast<std::size_t>(size)) = on;
}

bool FakeView::IsSizeOptionEnabled(int size) const {
    return optionEnabled.at(static_cast<std::size_t>(size));
}

void FakeView::SetSizeOptionValue(int size, bool on) {
    log.push_back("option:" + std::to_string(size) + (on ? ":on" : ":off"));
    const bool wasOn = optionOn.at(static_cast<std::size_t>(size));
    if (!on) {
        optionOn.at(static_cast<std::size_t>(size)) = false;
        return;
    }
    optionOn.fill(false);
    optionOn.at(static_cast<std::size_t>(size)) = true;
    // Options act as a radio group, and only a change from off to on reaches the session. With 1
    // on, turning on 3 clears 1 and calls SelectSize(3); turning on 3 again just logs.
    if (!wasOn && session != nullptr) session->SelectSize(static_cast<std::int16_t>(size));
}

void FakeView::SetHorizontalEnabled(bool on) {
    log.push_back(std::string("horizontalEnabled:") + (on ? "on" : "off"));
    horizontalEnabled = on;
}

void FakeView::SetShowSizesEnabled(bool on) {
    log.push_back(std::string("showSizesEnabled:") + (on ? "on" : "off"));
    showSizesEnabled = on;
}

void FakeView::SetPlacementTimer(bool on) {
    log.push_back(std::string("placementTimer:") + (on ? "on" : "off"));
    placementTimer = on;
}

void FakeView::SetComputerTimer(bool on) {
    log.push_back(std::string("computerTimer:") + (on ? "on" : "off"));
    computerTimer = on;
}

void FakeView::PumpEvents() {
    // Counted first, so onPump sees the current pump included and can throw at a limit to end an
    // endless loop.
    ++pumps;
    if (onPump) onPump();
}
