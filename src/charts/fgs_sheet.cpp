// The run of family group sheets: each marriage's sheet, its parts in order and its pages.

#include "charts/fgs_sheet.h"

#include "individual/place_name.h"
#include "reports/catalogue.h"
#include "reports/report_run.h"
#include "reports/whole_notes.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kChildSlots = 20;

void write(LineSink& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out.line(line);
}

// A page break comes before children 7 and 17; the notes area ends each page.
bool starts_page(int c) {
  return c == 7 || c == 17;
}
bool ends_page(int c) {
  return c == 6 || c == 16 || c == 20;
}

Sheet read_sheet(App& app, int mrin, const MAR& mar) {
  Sheet sheet;
  sheet.mrin = mrin;
  sheet.mar = mar;
  note_marriage_wholes(*app.data, mrin);
  sheet.marriage = {mar.MARDATE.str(), place_text(app, mar.MARPLACE)};
  sheet.husband = sheet_person(app, mar.HUSBAND);
  sheet.wife = sheet_person(app, mar.WIFE);
  return sheet;
}

// Writes the sheet of one marriage; false when "S" stopped it. An MRIN outside the file, or
// a dissolved marriage, has no sheet.
bool write_sheet(App& app, ReportRun& run, SheetLayout& layout, int mrin) {
  LineSink& out = run.output();
  MAR mar;
  if (mrin < 1 || !app.data->mar.get(mrin, &mar) || is_empty_marriage(mar)) return true;
  const Sheet sheet = read_sheet(app, mrin, mar);
  int page = 1;
  write(out, layout.header(sheet, page));
  if (run.stopped()) return false;
  write(out, layout.husband_section(sheet));
  if (run.stopped()) return false;
  write(out, layout.wife_section(sheet));
  write(out, layout.children_heading());
  std::vector<SheetPerson> children;  // of the page being written
  for (int c = 1; c <= kChildSlots; ++c) {
    if (run.stopped()) return false;
    const int rin = mar.CHILD[c - 1];
    if (starts_page(c)) {
      if (rin == 0) break;
      out.line(run.basics().form_feed);
      ++page;
      write(out, layout.header(sheet, page));
      write(out, layout.couple_block(sheet));
      children.clear();
    }
    SheetPerson child = sheet_person(app, rin);
    write(out, layout.child_block(c, child));
    if (child.rin != 0) children.push_back(child);
    if (ends_page(c)) {
      write(out, layout.page_end(sheet, page, children));
    } else {
      out.line(layout.separator());
    }
  }
  return true;
}

}  // namespace

void create_sheets(App& app, const std::array<int, kSheetSlots>& mrins, MakeSheetLayout make) {
  ReportRun run(app, kFamilyGroupTitle);
  std::unique_ptr<SheetLayout> layout = make(app, run.basics());
  for (int i = 0; i < kSheetSlots && mrins[i] != 0; ++i) {
    run.progress("Creating Family Group Chart #" + std::to_string(i + 1));
    if (!write_sheet(app, run, *layout, mrins[i]) || run.stopped()) break;
    run.output().line(run.basics().form_feed);
  }
  run.complete();
}

NotesArea SheetLayout::page_notes(const Sheet& sheet, int page,
                                  const std::vector<SheetPerson>& children, int limit) {
  NotesArea notes(limit);
  for (const SheetPerson* p : page_persons(sheet, page, children)) add_notes(*p, &notes);
  if (page == 1) {
    add_couple_marriages(sheet.husband, sheet.mrin, &notes);
    add_couple_marriages(sheet.wife, sheet.mrin, &notes);
  }
  for (const SheetPerson& child : children) add_child_marriages(child, &notes);
  return notes;
}

}  // namespace kledg
