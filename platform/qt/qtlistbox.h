#pragma once
// A list box on Qt: a list view over a read-only model of the entries it is given, which reads
// each entry only as a row shows it (ListRow), every row one line high whatever its entry holds, so a
// million entries lay out at once and two lists side by side keep their rows in line.

#include "listitems.h"

class QListView;
class QWidget;

QListView* MakeListBox(QWidget* parent);
void SetListBoxItems(QListView* list, const ListItems& items);
