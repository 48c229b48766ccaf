// A list the player reads as a table: the window's title, a line above the table, a header
// naming each column and rows of cells. Cells are plain text, shown exactly as they stand.
#pragma once

#include <string>
#include <vector>

namespace kbx {

// Numbers line up on the right, words on the left.
enum class Align { kLeft, kRight };

struct TableColumn {
  std::string header;
  Align align = Align::kLeft;
};

struct Table {
  std::string title;    // the window's title
  std::string heading;  // a line above the table; empty for none
  std::vector<TableColumn> columns;
  std::vector<std::vector<std::string>> rows;  // one cell per column, in column order
};

}  // namespace kbx
