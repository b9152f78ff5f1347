#pragma once

#include <vector>

#include "app/editor/views/board_panel.h"

namespace Vantor::Editor {

enum class BookmarkTypes { NONE, COLORS, OBJECTIVES, SPECIAL_OBJECTS, STATES, BLOCKERS, BOARD, SEED_FINDER };

/// The palette beside the grid: a strip of tabs and the entries of the tab shown. An entry arms a tool on the grid,
/// which every later click on a cell applies; the level tab's first entries change the grid at once.
class BookmarkPanel final : public BaseGui {
public:
    BookmarkPanel(BoardPanel& grid, Node tabs, Node entries, EditorWindows& windows);

    /// Rebuilds the entries unless that tab is shown already; the armed tool stays armed.
    void SetBookmark(BookmarkTypes type);
    BookmarkTypes Shown() const { return shown_; }

private:
    void AddBookmark(const char* label, BookmarkTypes type);
    Node CreatePanelButton(std::string_view label, std::function<void()> action);
    /// An entry showing a sprite; each click arms a new tool.
    void ToolEntry(std::string_view sprite, std::function<Tool()> make, std::string_view label = {});
    /// An entry whose clicks all arm this one tool, so that its memory carries over until the tab is filled again.
    void AttachStaticTarget(std::string_view sprite, Tool tool, std::string_view label = {});
    /// A goal's entry: the target's own picture and tool unless others are given. Planes have none of their own.
    void AttachDynamicTarget(const Gameplay::Target& target, std::string_view sprite = {}, Tool tool = nullptr);
    void Overlay(Node entry, std::string_view templateName);
    void FillColors();
    void FillTargets();
    void FillSpecialObjects();
    void FillStates();
    void FillBlockers();
    void FillBoard();
    void FillSeedCars();

    BoardPanel& grid_;
    Node tabs_;
    Node entries_;
    EditorWindows& windows_;
    std::vector<Node> tabButtons_;
    BookmarkTypes shown_ = BookmarkTypes::NONE;
    int entryCount_ = 0;
    Node last_;  ///< the entry made last
};

}  // namespace Vantor::Editor
