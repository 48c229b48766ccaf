#include "ui/picture_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "core/game_folder.h"
#include "core/new_game.h"
#include "core/sectioned_file.h"
#include "ui/form_style.h"
#include "ui/twips.h"

namespace kbx::ui {

QString PictureFile(const GameState& state, std::string_view key) {
  const std::string section = ReadValue(IniPath(state), "<LOAD>", "Graphics");
  const std::string file = ReadValue(IniPath(state), section, key);
  if (file.empty()) return {};
  return Q(FindGameFile(state, file).string());
}

PictureButton::PictureButton(QWidget* parent, const char* objectName, const QString& fallback,
                             int left, int top, int width, int height)
    : QLabel(parent), fallback_(fallback) {
  setObjectName(objectName);
  setGeometry(TwipsRect(left, top, width, height));
  setCursor(GameCursor());
}

void PictureButton::LoadPicture(const GameState& state, std::string_view key) {
  picture_ = QPixmap();
  const QString file = PictureFile(state, key);
  if (file.isEmpty()) {
    update();
    return;
  }
  // Vector pictures are drawn at the button's size (times the screen's scale) so they stay
  // sharp; other formats are loaded as they are and stretched when painted.
  if (file.endsWith(".svg", Qt::CaseInsensitive)) {
    QSvgRenderer renderer(file);
    if (renderer.isValid()) {
      const qreal scale = devicePixelRatioF();
      QPixmap pixmap(size() * scale);
      pixmap.fill(Qt::transparent);
      QPainter painter(&pixmap);
      renderer.render(&painter);
      painter.end();
      pixmap.setDevicePixelRatio(scale);
      picture_ = pixmap;
    }
  } else {
    picture_.load(file);
  }
  update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    painter.drawPixmap(rect(), picture_);
    return;
  }
  painter.fillRect(rect(), QColor(255, 192, 192));
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, fallback_);
}

}  // namespace kbx::ui
