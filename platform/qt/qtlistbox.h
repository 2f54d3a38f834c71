#pragma once
// A list box on Qt: a list view over a read-only model set in one step, every row one line
// high whatever its entry holds, so a million entries lay out at once and two lists side by
// side keep their rows in line. Each row holds its entry as every toolkit shows it
// (ListRowText).

#include <string>
#include <vector>

class QListView;
class QWidget;

QListView* MakeListBox(QWidget* parent);
void SetListBoxItems(QListView* list, const std::vector<std::string>& items);
