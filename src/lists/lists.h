#pragma once
// The list reports of the whole database.

#include "core/app.h"

namespace kledg {

// The individual list: mode 1 in name order ("ALPHA INDIVIDUAL LIST", rinrpt1.rpt), mode 2 in
// RIN order ("RIN SORTED LIST", rinrpt2.rpt); F3 writes it with places, F4 with user flags.
void RINRPT(App& app, int mode);

// The marriage list in MRIN order (mrinrpt.rpt).
void MRINRPT(App& app);

// The missing-information list (missing.rpt): the individuals lacking a date or place of
// birth, death or marriage, with an "X" for each.
void MISSING(App& app);

// The ordinance check list (ordchk.rpt): the ancestors of the RIN typed in its dialog with
// their LDS ordinances, generation by generation; at most 1000 are queued.
void ORDCHK(App& app);

// The notes list (histnote.rpt): the history notes of every individual who has them.
void HISTPRNT(App& app);

// The address book in name order: mode 1 the address list (address.rpt), mode 2 the
// mailing labels (mailing.rpt).
void ADDREPT(App& app, int mode);

// The statistics report (statist.rpt): counts of individuals, marriages, notes and places
// with the life-span, marriage, marriage-age and children distributions.
void STATISTICS(App& app);

// The time-line editor: up to 50 individuals as bars on a year scale, kept in timeline.dat.
void TIMELINE(App& app);

// The time-line report (timeline.rpt) of the saved time line.
void PRTIMELINE(App& app);

// The birthday list (birthday.rpt) in date or name order, the deceased included or not.
void BIRTHDAY(App& app);

// The anniversary list (annivers.rpt) of married couples in date order.
void ANNIVERS(App& app);

}  // namespace kledg
