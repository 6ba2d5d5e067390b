#pragma once
// The tally window: the user's own games, the opponents they follow with each one's figures,
// and the players of the current game, any of whom can be followed. It holds the tally itself,
// loaded from its file when the window is made, saved after every recorded game and when the
// window goes.

#include "tally/tally_file.h"
#include "tally/tally_table.h"
#include "widgets/plain_dialog.h"

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;

class Ttallylist : public PlainDialog {
  Q_OBJECT

 public:
  // A tally file that cannot be read is reported in a message box; the tally starts afresh.
  explicit Ttallylist(const QString& path, QWidget* parent = nullptr);
  ~Ttallylist() override;

  // How the main window refreshes the players in the current game; addgame runs it first.
  void setPlayersRefresh(std::function<void()> refresh) { refreshPlayers_ = std::move(refresh); }
  // "Players In Current Game": the names in the other seats, in seat order, each ticked when it
  // is followed.
  void setPlayersInGame(const QStringList& names);
  QStringList playersInGame() const;

  // Records a finished game: "addtomine" when the user won, otherwise the winner's name.
  void addgame(const QString& result);

  const TallyTable& table() const { return table_; }

 private:
  void buildLists();
  void buildOwnPanel();
  void buildDetailPanel();
  void buildButtons();

  void checklistClickCheck(QListWidgetItem* item);
  void listbox_tallyClick();
  void listbox_tallyClickCheck(QListWidgetItem* item);
  void button_resetClick();

  // Asks a Yes/No question without blocking; `answer` gets true for Yes.
  void confirm(const QString& question, std::function<void(bool)> answer);
  // The list and the labels from the table.
  void showTable();
  void showOwnTally();
  void appendFollowed(const QString& name);
  void showLoadError(const QString& text);

  TallyFile file_;
  TallyTable table_;
  std::function<void()> refreshPlayers_;
  QListWidget* listbox_tally_ = nullptr;
  QListWidget* checklist_ = nullptr;
  // mylabel_1 to mylabel_4: the own row's columns 1 to 4.
  std::array<QLabel*, 4> mylabels_{};
  QLabel* label_hisnametop_ = nullptr;
  QLabel* label_hisname_ = nullptr;
  // label_1 to label_8: the selected opponent's columns 1 to 8.
  std::array<QLabel*, 8> labels_{};
};
