#pragma once
// Linking individuals into the shown family group: a new spouse, father, mother or child, and
// inserting a child before another. Links are always made in both directions.

#include "core/app.h"

namespace kledg {

// Links a newly created individual created on table position pos (2 spouse, 3 father,
// 4 mother, 5-24 child) to the key individual. False (after a message) when the sexes fit no
// roles, the marriage holds 20 children, or a marriage could not be created because the
// marriage file is full.
bool link_new_individual(App& app, int pos, int rin);

// Inserts a new child before the child at table position pos (5-24) of the key individual's
// current marriage, creating it through the individual editor. Refused with a message when
// the marriage already holds 20 children.
void insert_child(App& app, int pos);

// Keeps the current marriage number on a slot the key individual holds: past the last
// marriage it becomes the last one (1 without marriages).
void clamp_marriage(App& app);

// The MRIN of the key individual's current marriage; 0 when there is none.
int current_mrin(App& app);

// Deletes the individual at the current position, after asking; never the key individual
// (position 1) nor RIN 1.
void delete_at_position(App& app);

// The marriage editor for the individual at the current position, on the marriage of the
// family on the screen: the shown one for the key individual and the spouse, the parents' one
// for the father and mother, a child's first. Nothing for an empty position or sex "?".
void edit_marriage_at_position(App& app);

// Opens the notes of the individual at the current position; an empty position does nothing.
void edit_notes_at_position(App& app);
// Ctrl-E and Alt-V: "FACTS AND SOURCES" for the individual at the position, with the marriage
// shown when it is the spouse.
void facts_at_position(App& app);

}  // namespace kledg
