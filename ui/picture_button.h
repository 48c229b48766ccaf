// A clickable picture: the game's buttons are stretched pictures named in the pictures
// section of kbx.ini. A missing or unreadable picture shows the command's name instead, so
// the button always works.
#pragma once

#include <QLabel>
#include <QPixmap>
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

  // Loads the picture named by `key` in the pictures section of kbx.ini.
  void LoadPicture(const GameState& state, std::string_view key);
  bool HasPicture() const { return !picture_.isNull(); }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString fallback_;
  QPixmap picture_;
};

// The file of picture `key`: <LOAD> Graphics names the section; found by FindGameFile.
// Empty when the key is missing.
QString PictureFile(const GameState& state, std::string_view key);

}  // namespace kbx::ui
