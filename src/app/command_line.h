/*
 * Carries the parsed command line from parse_command_line to main, together with the usage text
 * main prints. The parser itself opens no file and changes no directory; it only fills the fields.
 * main then acts on them in a fixed order: help, version, the change to dir, the verb in command,
 * sample, and last the terminal session, where keytest is looked at before the program proper
 * starts. A field tested earlier therefore wins over one tested later.
 */
#pragma once
// The command line: kledg [-C DIR] [--keys SCRIPT | --keys-file FILE] [--screen-out FILE]
// [--screens-out FILE] [--attrs-out FILE], kledg dump NAME [--json],
// kledg check [--repair | --dates], kledg import FILE, kledg export FILE,
// kledg report NAME [--utf8], kledg --sample, --help,
// --version.

#include <string>
#include <vector>

namespace kledg {

// The defaults describe a bare kledg: no verb, no options, and a session on the keyboard in the
// current directory. The parser sets fields but never resets them, so it needs a fresh object;
// values left from an earlier parse would stay.
struct CommandLine {
  std::string dir;  // -C DIR
  bool help = false;
  bool version = false;
  bool keytest = false;
  bool sample = false;  // --sample: load the sample family into an empty data set
  // Chooses the terminal: the script one when set, the curses one otherwise. Either key option
  // sets it, even when its value is empty.
  bool has_keys = false;
  // The parser stores only the --keys text here; for --keys-file, make_terminal reads the file
  // into a string of its own and leaves this field as it was.
  std::string keys;  // the key script (from --keys or the contents of --keys-file)
  std::string keys_file;
  // This path and the next two take effect only with has_keys set, as make_terminal hands them to
  // the script terminal alone.
  std::string screen_out;
  std::string screens_out;
  std::string attrs_out;
  // May also hold a verb that is_tool_verb accepts.
  std::string command;  // "", "dump", "check", "import", "export", "report", "chart" or "site"
  std::vector<std::string> args;  // the command's arguments
};

// Parses argv; false with *error set when it is not understood.
bool parse_command_line(int argc, char** argv, CommandLine* cl, std::string* error);

// Goes to standard output for --help and, after the error, to standard error when parsing fails.
// main adds no line end, so the last line must carry its own. Nothing ties this text to the
// parser: a new option or verb has to be entered in both.
constexpr const char* kUsage =
    "usage: kledg [-C DIR] [--keys SCRIPT | --keys-file FILE] [--screen-out FILE]\n"
    "             [--screens-out FILE] [--attrs-out FILE]\n"
    "       kledg [-C DIR] dump NAME [--json]\n"
    "       kledg [-C DIR] import FILE.ged | export [--gedcom7] FILE.ged|-\n"
    "       kledg [-C DIR] check [--repair | --dates]\n"
    "       kledg [-C DIR] report NAME [--utf8]\n"
    "       kledg [-C DIR] chart pedigree|descendants|family RIN [options] -o FILE\n"
    "       kledg [-C DIR] site DIR [--title TEXT] [--include-living] [--home RIN]\n"
    "       kledg [-C DIR] site --list-living\n"
    "       kledg [-C DIR] undo | redo\n"
    "       kledg [-C DIR] merge RIN1 RIN2 | relate RIN1 RIN2 | duplicates\n"
    "       kledg [-C DIR] --sample\n"
    "       kledg --keytest\n"
    "       kledg --help | --version\n"
    "\n"
    "Kindred Ledger, a genealogy database for the terminal.\n"
    "  -C DIR             run in DIR as if started there: DIR holds oft.cfg, and the\n"
    "                     data directory is the one oft.cfg names (DIR itself at first)\n"
    "  --keys SCRIPT      run on keys from SCRIPT instead of the keyboard\n"
    "  --keys-file FILE   the same, with the script read from FILE\n"
    "  --screen-out FILE  write the last screen shown to FILE\n"
    "  --screens-out FILE append every screen shown to FILE\n"
    "  --attrs-out FILE   write the colours of the last screen to FILE\n"
    "  --keytest          show the name of each key pressed, to check the terminal\n"
    "  dump NAME          print the records of a data file: individ, marriage, place,\n"
    "                     history, address, userid, timeline, config, printers\n"
    "  check              report every broken link in the data set (exit status 1 if any)\n"
    "  check --repair     also mend what can be mended without losing anything typed\n"
    "                     and lay dates typed in other forms into DD Mon YYYY\n"
    "  check --dates      list the dates that cannot all be true (exit status 1 if any)\n"
    "  import FILE.ged    add the people and families of a GEDCOM file (5.5 or 7.0, or\n"
    "                     a GEDZIP file .gdz) to the data set (a relative FILE is\n"
    "                     where the command is typed, not in DIR; -C DIR is created\n"
    "                     when missing)\n"
    "  export FILE.ged    write the data set as a GEDCOM 5.5 file (as GEDCOM 7.0 with\n"
    "                     --gedcom7 or a name ending in .ged7); FILE - is standard\n"
    "                     output\n"
    "  report NAME        print a report file made by the program (pedigree, statist,\n"
    "                     ...) as text; --utf8 for UTF-8 whatever the locale says\n"
    "  chart KIND RIN     draw a pedigree, descendants or family chart into FILE\n"
    "                     (-o FILE) as PDF, SVG or PNG; options --generations N\n"
    "                     --format pdf|svg|png --paper a4|letter|poster --landscape\n"
    "                     --marriage N --dpi N\n"
    "  site DIR           write a web site of the data set into DIR (new, empty or an\n"
    "                     earlier site); living people show as Living and their\n"
    "                     surname unless --include-living is given; options\n"
    "                     --title TEXT and --home RIN\n"
    "  site --list-living list the people the site keeps private as living\n"
    "  undo               take back the newest change still kept in the undo history\n"
    "  redo               bring back the change the last undo took back\n"
    "  merge RIN1 RIN2    merge individual RIN2 into RIN1 (the filled value of each field)\n"
    "  duplicates         list pairs of individuals that may be the same person\n"
    "  relate RIN1 RIN2   how two individuals are related, with the path between them\n"
    "  --sample           load the sample family (40 people) into an empty data set\n"
    "                     (-C DIR is created when missing)\n";

}  // namespace kledg
