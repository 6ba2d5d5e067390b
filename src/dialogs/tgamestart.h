#pragma once
// The game options dialog: the house rules of the next game, and the button that starts it.
// It keeps the options in its controls between showings; the settings file fills and reads them.

#include "widgets/plain_dialog.h"

#include <functional>
#include <string_view>

class ImageButton;
class QSpinBox;
class OptionBox;

class Tgamestart : public PlainDialog {
  Q_OBJECT

 public:
  // How a game is started from here: the user's own name and the main window's connection.
  struct Starter {
    std::function<QString()> ownName;
    // Sends one message; false when it could not be sent (the sender has told the user why).
    std::function<bool(std::string_view message)> send;
  };

  explicit Tgamestart(QWidget* parent = nullptr);

  void setStarter(Starter starter) { starter_ = std::move(starter); }

  // The settings file's way in and out. `name` is a box's component name ("box_penalty",
  // "box_passing", "box_blocking", "box_pouncing", "box_fullgame", "box_teamgame").
  void changebox(const QString& name, int value);
  // `name` is "updown_limited"; the position is kept within 0 to 10.
  void changebox1(const QString& name, int value);
  // A box's tag (0 off, 1 on); -1 for a name that is no box.
  int boxValue(const QString& name) const;
  int limit() const;

  void box_penaltyClick(OptionBox* box);
  void button_startClick();

 signals:
  // A game was started with the options now in the dialog: the settings file keeps them.
  void optionsUsed();

 private:
  OptionBox* box(const QString& name) const;

  Starter starter_;
  QSpinBox* updown_limited_;
  ImageButton* button_start_;
};
