// The drawing module (lib/kledg/draw.so): everything that needs cairo and pango, so that only
// drawing a chart loads them.

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "pictures/draw_entry.h"
#include "pictures/draw_picture.h"
#include "pictures/svg_text.h"

namespace kledg {

namespace {

// TextSetter puts this family into its font description once; later calls change only size, weight
// and style.
constexpr const char* kFontFamily = "DejaVu Sans";

// Each part runs from 0 to 1, the range cairo_set_source_rgb takes.
struct Colour {
  double r, g, b;
};
constexpr Colour kInk{0.10, 0.10, 0.12};
constexpr Colour kLineInk{0.30, 0.30, 0.34};
constexpr Colour kPersonFill{0.93, 0.96, 1.00};
constexpr Colour kPersonFrame{0.17, 0.29, 0.42};
constexpr Colour kSpouseFill{0.99, 0.96, 0.91};
constexpr Colour kSpouseFrame{0.54, 0.42, 0.23};
constexpr Colour kEmptyFrame{0.55, 0.55, 0.58};

void set_colour(cairo_t* cr, const Colour& c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// The text setter of one drawing context: one layout reused for every piece of text.
class TextSetter {
 public:
  // With hinting of metrics and outlines off, text widths do not snap to whole pixels, so a line
  // is cut at the same place whatever the scale. The layout already exists when its context gets
  // these options, so it must be told of the change or it could keep what it worked out before.
  explicit TextSetter(cairo_t* cr) : cr_(cr), layout_(pango_cairo_create_layout(cr)) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout_), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout_);
    font_ = pango_font_description_new();
    pango_font_description_set_family(font_, kFontFamily);
  }
  // Frees only the font and the layout; the cairo context belongs to the caller, which ends the
  // setter's block before resetting the context.
  ~TextSetter() {
    pango_font_description_free(font_);
    g_object_unref(layout_);
  }
  // A copy would free the same font and layout a second time.
  TextSetter(const TextSetter&) = delete;
  TextSetter& operator=(const TextSetter&) = delete;

  // Sets the text in the font asked for; width > 0 cuts it there with an ellipsis.
  void set(const std::string& text, double size, bool bold, bool italic, double width) {
    // An absolute size is not multiplied by a font resolution, so a size of 8 is 8 units of the
    // drawing, here points.
    pango_font_description_set_absolute_size(font_, size * PANGO_SCALE);
    pango_font_description_set_weight(font_, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font_, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, font_);
    // The layout is shared with set_lines, so its bold range and line spacing have to be cleared
    // or they would carry over into this text.
    pango_layout_set_attributes(layout_, nullptr);
    pango_layout_set_spacing(layout_, 0);
    pango_layout_set_width(layout_, width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1);
    pango_layout_set_ellipsize(layout_, width > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
  }
  // Sets lines of box text in one layout, a line a paragraph, each cut at the width with an
  // ellipsis, the first `bold_lines` bold, lines box_line_height apart.
  void set_lines(const std::vector<std::string>& lines, size_t count, double width, double size,
                 size_t bold_lines) {
    // Must come first: for a size not met before, line_spacing calls set, which overwrites the
    // layout's font, attributes and text.
    const int spacing = line_spacing(size);
    std::string text;
    size_t bold_end = 0;
    for (size_t i = 0; i < count; ++i) {
      if (i > 0) text += '\n';
      text += lines[i];
      // Pango counts attribute ranges in bytes, as size() does. Lines "Ann Lee" and "b. 1850" with
      // one bold line give a bold_end of 7, just before the line break.
      if (i < bold_lines) bold_end = text.size();
    }
    pango_font_description_set_absolute_size(font_, size * PANGO_SCALE);
    pango_font_description_set_weight(font_, PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font_, PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, font_);
    PangoAttrList* attrs = pango_attr_list_new();
    PangoAttribute* bold = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
    bold->start_index = 0;
    bold->end_index = static_cast<guint>(bold_end);
    // The list takes over the attribute, so only the list is released here, once the layout holds
    // its own reference.
    pango_attr_list_insert(attrs, bold);
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_width(layout_, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
    pango_layout_set_spacing(layout_, spacing);
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
  }
  // The width in points of the text last set, so it means nothing before a call of set.
  double width() const {
    int w = 0, h = 0;
    pango_layout_get_size(layout_, &w, &h);
    return static_cast<double>(w) / PANGO_SCALE;
  }
  // Takes in a change of the drawing's scale.
  void update() { pango_cairo_update_layout(cr_, layout_); }
  // x and y are the top left corner of the layout, not the baseline of its first line.
  void show(double x, double y) {
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout_);
  }

 private:
  // Box lines stand a fixed distance apart, whatever the font's own line height: the spacing
  // that makes it so at this size, in pango units.
  int line_spacing(double size) {
    // Looked up by the exact size, so each size is measured once for each TextSetter.
    auto it = spacing_.find(size);
    if (it != spacing_.end()) return it->second;
    set("Ag", size, false, false, 0);
    int w = 0, h = 0;
    pango_layout_get_size(layout_, &w, &h);
    // The wanted distance less the font's own line height. If box_line_height gave 10 points, that
    // is 10240 units; a font line of 9500 units would need 740 more, and one of 11000 would need
    // -760, drawing the lines closer.
    const int spacing = static_cast<int>(box_line_height(size) * PANGO_SCALE) - h;
    spacing_.emplace(size, spacing);
    return spacing;
  }

  // Borrowed; it must outlive this object. The layout and the font below are owned.
  cairo_t* cr_;
  PangoLayout* layout_;
  PangoFontDescription* font_;
  std::map<double, int> spacing_;  // by text size
};

// Draws the frame, then the lines of text that the height holds. An empty box gets a dashed
// outline without a fill.
void draw_box(cairo_t* cr, TextSetter& text, const Box& box) {
  cairo_rectangle(cr, box.r.x, box.r.y, box.r.w, box.r.h);
  if (box.kind == BoxKind::kEmpty) {
    const double dash[] = {2, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 0.5);
    set_colour(cr, kEmptyFrame);
    cairo_stroke(cr);
    // The dash is state of the context, so without this the frames and lines drawn next would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
  } else {
    const bool spouse = box.kind == BoxKind::kSpouse;
    set_colour(cr, spouse ? kSpouseFill : kPersonFill);
    // Keeps the rectangle as the current path, which the stroke below still needs.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.7);
    set_colour(cr, spouse ? kSpouseFrame : kPersonFrame);
    cairo_stroke(cr);
  }
  set_colour(cr, kInk);
  // A box made lower than its lines (a crowded generation) shows the lines that fit.
  const double room = box.r.h - 2 * kBoxPadding;
  const double line_height = box_line_height(box.text_size);
  // The first line is shown even when it is too high. After that a line counts if the total stays
  // within half a point of the room: with 20 points of room and lines of 8, two take 16 and fit, a
  // third would need 24.
  size_t fit = 0;
  while (fit < box.lines.size() &&
         (fit == 0 || static_cast<double>(fit + 1) * line_height <= room + 0.5)) {
    ++fit;
  }
  if (fit == 0) return;
  // At least one line is bold, also when name_lines is 0. A line too long for the inner width ends
  // in an ellipsis.
  text.set_lines(box.lines, fit, box.r.w - 2 * kBoxPadding, box.text_size,
                 static_cast<size_t>(std::max(1, box.name_lines)));
  text.show(box.r.x + kBoxPadding, box.r.y + kBoxPadding - 0.5);
}

// A connector without points draws nothing, which also keeps points[0] valid.
void draw_line(cairo_t* cr, const Connector& line) {
  if (line.points.empty()) return;
  cairo_move_to(cr, line.points[0].x, line.points[0].y);
  for (size_t i = 1; i < line.points.size(); ++i) {
    cairo_line_to(cr, line.points[i].x, line.points[i].y);
  }
  cairo_set_line_width(cr, line.kind == LineKind::kCouple ? 0.9 : 0.6);
  set_colour(cr, kLineInk);
  cairo_stroke(cr);
}

// x is the left edge, the middle or the right edge of the text by its alignment, so the text must
// be set before its width can be taken. A right-aligned caption 40 points wide at x 500 starts at
// 460.
void draw_caption(TextSetter& text, const Caption& c) {
  text.set(c.text, c.size, c.bold, c.italic, 0);
  double x = c.x;
  if (c.align == Align::kCentre) x -= text.width() / 2;
  if (c.align == Align::kRight) x -= text.width();
  text.show(x, c.y);
}

// Page coordinates stay in points; only the scale differs between formats. The outer save and
// restore keep that scale from building up when one context draws several pages.
void draw_page(cairo_t* cr, TextSetter& text, const Page& page, double scale) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  // Has to follow cairo_scale, so that the layout takes in the new scale before any text is
  // measured.
  text.update();
  // Paints the paper white, since a new image surface starts out black.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  // Lines that run on to another page stop at the edge of the content.
  cairo_save(cr);
  // The extra point on each side keeps the full thickness of lines that run along the edge. The
  // inner restore lifts the clip again, so boxes and captions are not cut by it. Boxes come after
  // the lines and cover what runs beneath their fill.
  cairo_rectangle(cr, page.content.x - 1, page.content.y - 1, page.content.w + 2,
                  page.content.h + 2);
  cairo_clip(cr);
  for (const Connector& line : page.lines) draw_line(cr, line);
  cairo_restore(cr);
  for (const Box& box : page.boxes) draw_box(cr, text, box);
  set_colour(cr, kInk);
  for (const Caption& c : page.captions) draw_caption(text, c);
  cairo_restore(cr);
}

// file: the name a message gives the file.
Status surface_status(cairo_surface_t* surface, const std::string& file) {
  // A surface keeps its error once it has one, so a check after finishing also reports a failed
  // write during the drawing.
  cairo_status_t s = cairo_surface_status(surface);
  if (s == CAIRO_STATUS_SUCCESS) return Status::Ok();
  return Status::IoError("cannot write " + file + ": " + cairo_status_to_string(s));
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo writes a file through this: the bytes go to the end of a string.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  // Called many times for one file, so each piece is added to what is already there.
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Needs at least one page, which draw_files checks. All pages go into one document.
Status draw_pdf(const Picture& picture, const std::string& file, std::string* out) {
  const Page& first = picture.pages[0];
  SurfacePtr surface(
      cairo_pdf_surface_create_for_stream(append_bytes, out, first.width, first.height),
      cairo_surface_destroy);
  Status s = surface_status(surface.get(), file);
  if (!s.ok()) return s;
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Kindred Ledger");
  ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
  {
    TextSetter text(cr.get());
    for (const Page& page : picture.pages) {
      // The size must be set before anything is drawn on the page; pages may differ in size.
      cairo_pdf_surface_set_size(surface.get(), page.width, page.height);
      draw_page(cr.get(), text, page, 1);
      cairo_show_page(cr.get());
    }
  }
  // The setter is gone by now and the context goes next, then the surface is finished. Only
  // finishing writes the end of the PDF, so *out is not whole before it.
  cr.reset();
  cairo_surface_finish(surface.get());
  return surface_status(surface.get(), file);
}

// The inner block finishes and frees the surface before add_svg_text_layer works on the string,
// which needs the complete document.
Status draw_svg(const Page& page, const std::string& file, std::string* out) {
  {
    SurfacePtr surface(
        cairo_svg_surface_create_for_stream(append_bytes, out, page.width, page.height),
        cairo_surface_destroy);
    Status s = surface_status(surface.get(), file);
    if (!s.ok()) return s;
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
    ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
    {
      TextSetter text(cr.get());
      draw_page(cr.get(), text, page, 1);
    }
    cr.reset();
    cairo_surface_finish(surface.get());
    s = surface_status(surface.get(), file);
    if (!s.ok()) return s;
  }
  if (!add_svg_text_layer(page, out)) return Status::Corruption(file + " is not a whole SVG file");
  return Status::Ok();
}

Status draw_png(const Page& page, int dpi, const std::string& file, std::string* out) {
  // A point is 1/72 inch: at 150 dpi the scale is about 2.083, and a page 595 points wide gives
  // 1239.58, so 1240 pixels.
  const double scale = dpi / 72.0;
  // Whole pixels, a fraction of a pixel counting as one (not the rounding error of the scale).
  const double w = std::ceil(page.width * scale - 1e-6);
  const double h = std::ceil(page.height * scale - 1e-6);
  // Compared as doubles, before the casts to int and before memory is taken for the pixels.
  if (w > kMaxPngPixels || h > kMaxPngPixels) {
    return Status::Invalid("the chart is too large for one PNG at " + std::to_string(dpi) +
                           " dpi: choose paper a4 or letter, a lower --dpi, or PDF");
  }
  SurfacePtr surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h)),
      cairo_surface_destroy);
  // Cairo hands back a surface in an error state rather than null, so this is where a failed
  // allocation shows.
  Status s = surface_status(surface.get(), file);
  if (!s.ok()) return s;
  ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
  {
    TextSetter text(cr.get());
    draw_page(cr.get(), text, page, scale);
  }
  cr.reset();
  // Pending drawing must reach the pixels before they are encoded.
  cairo_surface_flush(surface.get());
  cairo_status_t written = cairo_surface_write_to_png_stream(surface.get(), append_bytes, out);
  if (written != CAIRO_STATUS_SUCCESS) {
    return Status::IoError("cannot write " + file + ": " + cairo_status_to_string(written));
  }
  return Status::Ok();
}

// A PDF takes all pages into files[0], and further names keep empty contents. SVG and PNG pair
// page i with file i and stop at the first failure.
Status draw_files(const Picture& picture, PictureFormat format, int dpi,
                  const std::vector<std::string>& files, std::vector<std::string>* contents) {
  if (picture.pages.empty() || files.empty()) return Status::Invalid("the chart has no pages");
  const bool pdf = format == PictureFormat::kPdf;
  if (!pdf && files.size() != picture.pages.size()) return Status::Invalid("a file every page");
  // Clears old contents, which append_bytes would otherwise extend, and sets the final size, so
  // the pointers to elements taken below stay valid.
  contents->assign(files.size(), std::string());
  if (pdf) return draw_pdf(picture, files[0], &(*contents)[0]);
  for (size_t i = 0; i < files.size(); ++i) {
    const Page& page = picture.pages[i];
    std::string* out = &(*contents)[i];
    Status s = format == PictureFormat::kSvg ? draw_svg(page, files[i], out)
                                             : draw_png(page, dpi, files[i], out);
    if (!s.ok()) return s;
  }
  return Status::Ok();
}

}  // namespace

}  // namespace kledg

// The module's one exported function.
extern "C" __attribute__((visibility("default"))) void kledg_draw_picture(
    const kledg::Picture& picture, kledg::PictureFormat format, int dpi,
    const std::vector<std::string>& files, std::vector<std::string>* contents,
    kledg::Status* result) {
  *result = kledg::draw_files(picture, format, dpi, files, contents);
}
// The program calls it through this type.
[[maybe_unused]] constexpr kledg::DrawPictureEntry kDrawPictureEntry = &kledg_draw_picture;
