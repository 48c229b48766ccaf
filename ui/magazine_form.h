// frmMagazines: the month's magazine column, shown at the end of the last week of a month.
#pragma once

#include <QDialog>
#include <string_view>

class QLabel;
class QPlainTextEdit;

namespace kbx::ui {

class MagazineForm : public QDialog {
  Q_OBJECT

 public:
  // `title` is the magazine's name; the window is captioned "<title> - Game Reviews".
  explicit MagazineForm(const QString& title, QWidget* parent = nullptr);

  // Fills Text1 with the column (its CR LF line ends become plain line breaks).
  void SetText(std::string_view text);
  // The line of verdicts above the column (see MagazineVerdicts).
  void SetVerdicts(std::string_view verdicts);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPlainTextEdit* text_ = nullptr;
  QLabel* close_ = nullptr;
  QLabel* verdicts_ = nullptr;
};

}  // namespace kbx::ui
