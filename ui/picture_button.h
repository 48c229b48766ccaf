// A clickable picture: the game's buttons are stretched pictures named in the pictures
// section of kbx.ini. A missing or unreadable picture shows the command's name instead, so
// the button always works and says what it does.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <string_view>

#include "core/game_state.h"

namespace kbx::ui {

class PictureButton : public QLabel {
  Q_OBJECT

 public:
  // `objectName` is the control's name (Image1 ...), `fallback` the text shown when the
  // picture cannot be loaded.
  PictureButton(QWidget* parent, const char* objectName, const QString& fallback, int left, int top,
                int width, int height);

  // Loads the picture named by `key` in the pictures section of kbx.ini. Without it the
  // button shows its name, and carries the name as its tooltip unless it has one already.
  void LoadPicture(const GameState& state, std::string_view key);
  bool HasPicture() const { return !picture_.isNull(); }

  // The name shown in place of a missing picture, and how it is shown: its lines (cut short
  // with "…" only when even the smallest font cannot hold it all) in `CaptionFont()`.
  const QString& Caption() const { return fallback_; }
  QStringList CaptionLines() const;
  QFont CaptionFont() const;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The room for the name inside the button's edge.
  QSize CaptionRoom() const;

  QString fallback_;
  QPixmap picture_;
};

// The largest font from `font` down to 7 points in which `text`, wrapped at its spaces, fits
// `room` whole; at 7 points, narrower letters are tried before the lines are cut short.
// Gives the font and the lines; when the text does not fit even so, the lines that hold only
// part of it end in "…".
struct FittedCaption {
  QFont font;
  QStringList lines;
};
FittedCaption FitCaption(const QString& text, const QFont& font, const QSize& room);

// The file of picture `key`: <LOAD> Graphics names the section; found by FindGameFile.
// Empty when the key is missing or names no regular file.
QString PictureFile(const GameState& state, std::string_view key);

}  // namespace kbx::ui
