#include "form1view.h"

#include <QCheckBox>
#include <QRadioButton>
#include <cstddef>

#include "application.h"
#include "captionaccessible.h"
#include "clicklabel.h"
#include "dialogs.h"
#include "gametimer.h"
#include "systemcolours.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QColor CellBackColour(CellColour colour) {
    switch (colour) {
        case CellColour::red:
            return {255, 0, 0};
        case CellColour::blue:
            return {0, 0, 255};
        case CellColour::menuBackground:
            break;
    }
    return SystemColourValue(SystemColour::menu);
}

// What a cell's colour tells a sighted player, for a reader; an unmarked cell keeps its own
// description.
QString CellColourInWords(CellColour colour) {
    switch (colour) {
        case CellColour::red:
            return QStringLiteral("Tocado");
        case CellColour::blue:
            return QStringLiteral("Agua");
        case CellColour::menuBackground:
            break;
    }
    return {};
}

}  // namespace

NoticeAnswer Form1View::ShowNotice(const std::string& text, const std::string& title,
                                   NoticeStyle style) {
    return ::ShowNotice(controls_.window, Text(text), Text(title), style);
}

std::string Form1View::AskName(const std::string& prompt) {
    return ::AskName(controls_.window, Text(prompt)).toStdString();
}

void Form1View::SetCellText(Grid grid, int index, const std::string& text) {
    SetCaption(Cell(grid, index), Text(text));
}

std::string Form1View::GetCellText(Grid grid, int index) const {
    return Cell(grid, index)->text().toStdString();
}

void Form1View::SetCellColour(Grid grid, int index, CellColour colour) {
    ClickLabel* cell = Cell(grid, index);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, CellBackColour(colour));
    cell->setPalette(palette);
    SetLookDescription(cell, CellColourInWords(colour));
}

void Form1View::SetStatusText(const std::string& text) {
    SetCaption(controls_.lblEstado, Text(text));
}

void Form1View::SetMessageText(const std::string& text) {
    SetCaption(controls_.lblMensajes, Text(text));
}

std::string Form1View::GetMessageText() const {
    return controls_.lblMensajes->text().toStdString();
}

void Form1View::SetSizeOptionEnabled(int size, bool on) { Option(size)->setEnabled(on); }

bool Form1View::IsSizeOptionEnabled(int size) const { return Option(size)->isEnabled(); }

void Form1View::SetSizeOptionValue(int size, bool on) {
    QRadioButton* option = Option(size);
    if (on) {
        // Turns the others off; its toggle, when it was off, is the Click bound to SelectSize.
        option->setChecked(true);
        return;
    }
    // An exclusive group refuses to turn its last option off, and the engine needs all off.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

bool Form1View::IsHorizontalChecked() const {
    return controls_.check1->checkState() == Qt::Checked;
}

bool Form1View::IsShowSizesChecked() const {
    return controls_.check2->checkState() != Qt::Unchecked;
}

bool Form1View::IsHighDifficultyChecked() const {
    return controls_.chkDificultad->checkState() == Qt::Checked;
}

void Form1View::SetHorizontalEnabled(bool on) { controls_.check1->setEnabled(on); }

void Form1View::SetShowSizesEnabled(bool on) { controls_.check2->setEnabled(on); }

void Form1View::SetPlacementTimer(bool on) { controls_.timer1->SetRunning(on); }

void Form1View::SetComputerTimer(bool on) { controls_.timer2->SetRunning(on); }

void Form1View::PumpEvents() { ::PumpEvents(); }

ClickLabel* Form1View::Cell(Grid grid, int index) const {
    const auto& cells =
        grid == Grid::computerGrid ? controls_.computerCells : controls_.playerCells;
    return cells.at(static_cast<std::size_t>(index));
}

QRadioButton* Form1View::Option(int size) const {
    return controls_.options.at(static_cast<std::size_t>(size - 1));
}
