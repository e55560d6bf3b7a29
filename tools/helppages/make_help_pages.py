#!/usr/bin/env python3
"""Writes the help pages of data/help: one page per window, named by its help context number
(src/app/HelpContexts.cpp), one per ribbon tab (tab id + 65536) with an anchor per command
("c" + command id), and the contents page index.html. Edit the texts here and run
    python3 tools/helppages/make_help_pages.py data/help
"""
import html, os, sys
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'data', 'help')

def esc(s): return html.escape(s, quote=False)

def page(num, title, what, sections, related, extra_head=""):
    """sections: list of (heading, kind, rows) ; kind 'fields' -> rows (caption, text) ; 'keys' -> rows (key, text);
    'para' -> rows list of html strings; 'cmds' -> rows (id, caption, text)"""
    out = []
    out.append('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
               f'<title>{esc(title)} - VESK Help</title>\n'
               '<link rel="stylesheet" type="text/css" href="help.css">\n</head>\n<body>\n')
    out.append('<p class="nav"><a href="index.html">Contents</a></p>\n')
    out.append(f'<h1>{esc(title)}</h1>\n')
    for p in what:
        out.append(f'<p>{p}</p>\n')
    for heading, kind, rows in sections:
        out.append(f'<h2>{esc(heading)}</h2>\n')
        if kind == 'para':
            for p in rows:
                out.append(f'<p>{p}</p>\n')
        elif kind == 'list':
            out.append('<ul>\n')
            for p in rows:
                out.append(f'<li>{p}</li>\n')
            out.append('</ul>\n')
        elif kind in ('fields', 'keys'):
            cls = 'keys' if kind == 'keys' else 'fields'
            out.append(f'<table class="{cls}" width="100%" cellspacing="0" cellpadding="4">\n')
            for a, b in rows:
                out.append(f'<tr><td class="name" width="30%">{a}</td><td>{b}</td></tr>\n')
            out.append('</table>\n')
        elif kind == 'cmds':
            out.append('<table class="fields" width="100%" cellspacing="0" cellpadding="4">\n')
            for cid, cap, text in rows:
                anchor = f'c{cid}' if isinstance(cid, int) else cid
                out.append(f'<tr><td class="name" width="30%"><a class="cmd" name="{anchor}">{cap}</a></td><td>{text}</td></tr>\n')
            out.append('</table>\n')
    if related:
        out.append('<h2>See also</h2>\n<ul class="related">\n')
        for n, t in related:
            out.append(f'<li><a href="{n}.html">{esc(t)}</a></li>\n')
        out.append('</ul>\n')
    out.append('<p class="nav"><a href="index.html">Contents</a></p>\n</body>\n</html>\n')
    with open(os.path.join(OUT, f'{num}.html'), 'w', encoding='utf-8') as f:
        f.write(''.join(out))


F1 = ('F1', 'Opens this page.')
ESC = ('Esc', 'Closes the window. Changes that you have not saved are dropped.')
TAB = ('Tab, Shift+Tab', 'Move to the next or the previous field or button.')
ALTLETTER = ('Alt + underlined letter', 'Presses the button or opens the tab whose caption has that letter underlined.')
LISTKEYS = ('Up, Down', 'In the list: move from row to row; the row you move to is loaded into the fields.')
RICH = [('F2', 'In a text box: opens the zoom editor on its text (see <a href="218.html">Zoom editor</a>).'),
        ('F5', 'In a text box that keeps a standard text: opens the <a href="217.html">Default library</a> for it.'),
        ('Ctrl+C, Ctrl+X, Ctrl+V', 'Copy, cut and paste in the text box.'),
        ('Ctrl+Z, Ctrl+Y', 'Undo and redo in the text box.'),
        ('Right mouse button', 'In a text box: the text menu with the small formatting bar.')]

MASTER_USE = ('How to use it', 'list', [
    'Click a row of the list (or move to it with the arrow keys) to load it into the fields above the list.',
    'Change the fields and press <b>Save</b>. The list shows the saved record at once.',
    '<b>New</b> empties the fields for a new record; the window title then says that it is a new record.',
    '<b>Delete</b> removes the loaded record after asking you; it is available only while a saved record is '
    'loaded. A record that a report uses cannot be deleted: the window tells you so and keeps it.',
    'When a field that must be filled is empty, Save says which one ("Please Enter ...") and puts the cursor there.'])

MASTERS_SEE = [(66559, 'Master Files tab'), (139, 'Main window')]

# ---------------------------------------------------------------- main window and pane
page(139, 'Main window', [
    'The main window is where you work: the <b>ribbon</b> along the top holds every command, the report '
    'windows open in the large area below it, the <b>Recent Survey Reports</b> pane stands at the right and '
    'the status bar at the bottom shows messages, the progress of a save and the state of Caps Lock, Num Lock '
    'and Scroll Lock. The title bar reads "VESK Entrprise Edition Version 5.0".'],
    [('The ribbon', 'para', [
        'The ribbon has seven tabs. Click a tab to see its groups of commands; point at a command to see what it '
        'does. A command shown greyed is not available at this moment (for instance Save when no report is '
        'open) or not available in this version; its tooltip says so.',
        '<a href="66557.html">Survey Report</a> &middot; <a href="66558.html">Edit</a> &middot; '
        '<a href="66559.html">Master Files</a> &middot; <a href="66560.html">View</a> &middot; '
        '<a href="66561.html">Utility</a> &middot; <a href="66562.html">Window</a> &middot; '
        '<a href="66543.html">Help</a>']),
     ('Program menu and quick-access buttons', 'cmds', [
        (57601, 'Open...', 'The button at the left end of the tab row opens the program menu: <b>Open...</b> '
         'shows the <a href="213.html">Open Survey Report</a> window.'),
        (1029, 'Print Setup...', 'Not available in this version (shown greyed).'),
        (57665, 'Exit', 'Ends the program at once. Open reports are not saved: save them first.'),
        ('quick', 'Quick access', 'The small buttons beside the program menu save the active report, undo the '
         'last change in the text you are editing and print the active report.')]),
     ('Options', 'cmds', [
        ('styles', 'Styles', '<b>Options, Styles</b> at the right end of the tab row changes the colours of the ribbon, '
         'the pane and the status bar: <a class="cmd" name="c3000">Blue</a>, <a class="cmd" name="c3001">Black</a>, '
         '<a class="cmd" name="c3003">Silver</a> or <a class="cmd" name="c3002">Aqua</a>. The choice is kept for the next start.'),
        ('fonts', 'Font', '<b>Options, Font</b> sets the size of the ribbon\'s text: <a class="cmd" name="c32883">System Default</a>, '
         '<a class="cmd" name="c32884">Normal</a>, <a class="cmd" name="c32885">Large</a> or <a class="cmd" name="c32886">Extra Large</a>; '
         '<a class="cmd" name="c32887">Auto Resize Icons</a> lets the icons follow the text size. The choice is kept.'),
        (5062, 'Right To Left', 'Lays the ribbon out from right to left; a tick shows it is on.'),
        (5063, 'Animation', 'Turns the opening animation of the ribbon\'s menus on or off.')]),
     ('Keys', 'keys', [
        ('F1', 'Opens the help page of the window you are working in. Over a ribbon command it opens the part '
         'of the tab\'s page that describes that command.'),
        ('Ctrl+O', 'Open a report (<a href="213.html">Open Survey Report</a>).'),
        ('Ctrl+S', 'Save the active report.'),
        ('Ctrl+P', 'Print the active report.'),
        ('Alt', 'Press and release Alt to show the key letter of each tab; type a tab\'s letter and then the '
         'letter shown on a command to run it. Esc takes the letters away.')])],
    [(215, 'Recent Survey Reports pane'), (213, 'Open Survey Report'), ('index', 'Contents')])

page(215, 'Recent Survey Reports pane', [
    'The pane at the right of the main window lists the reports you worked on last, newest first, and holds '
    'buttons for the jobs of every day. Close it with <b>Close</b>; bring it back with '
    '<b>Window, Recent Survey Reports</b>.'],
    [('The list', 'fields', [
        ('Trans. No.', 'The report\'s transaction number.'),
        ('Ref. No.', 'The report number.'),
        ('Policy No., Claim No.', 'As typed in the report.'),
        ('Survey Type', 'The kind of report (spot, final, ...).'),
        ('Report Date', 'The date of the report, dd/mm/yyyy.'),
        ('Insured', 'The insured\'s name.')]),
     ('Buttons', 'fields', [
        ('Help', 'Opens the help of the window you are working in.'),
        ('Open', 'Opens the report of the chosen row; click a row to open it directly.'),
        ('Database Backup', 'Backs up all survey reports.'),
        ('Spot Final Setting', 'Opens the <a href="216.html">Spot Final Fields Setting</a> window.'),
        ('Report Submission, Bill receipt, Outstanding Bill', 'The matching commands of the Utility and View tabs.'),
        ('Close', 'Hides the pane.')]),
     ('Keys', 'keys', [F1, ('Up, Down', 'Move through the list.')])],
    [(139, 'Main window'), (213, 'Open Survey Report'), (216, 'Spot Final Fields Setting')])

page(213, 'Open Survey Report', [
    'Finds a saved report and opens it. Choose the kind of report on the left, narrow the list with a search '
    'word, then open the row you want.'],
    [('Fields', 'fields', [
        ('Search Reports By', 'The kinds of report: Final, Spot, Reinspection, Theftopinion, Investigation, '
         'Valuation Motor, Valuation Machinary, Miscellaneous, Engineering, Fire, Marin Hull, Marin Cargo and '
         'Letter Pad. The label "Search In" shows the kind chosen.'),
        ('Survey Report Look In:', 'The column the search word is looked for in: Report Number, Vehicle Number '
         '(motor reports), Insured Name, Policy Number, Report Date or Claim No.'),
        ('Search word', 'Type part of what you look for; the list follows as you type. Letter case does not matter.'),
        ('Show Pending Report, Show All', 'Only the reports not yet submitted, or every report of the kind.'),
        ('The list', 'The reports found. A kind that this version has no window for is listed, but its '
         'reports cannot be opened; the Open button says why.'),
        ('Open', 'Opens the chosen report.'),
        ('Cancel', 'Closes the window without opening a report.')]),
     ('Keys', 'keys', [F1, ('Enter', 'In the list: opens the chosen report.'),
        ('Delete', 'In the list: deletes the chosen report after asking; a report still in use is kept.'),
        ('Double-click', 'On a row: opens that report.'), ESC, TAB])],
    [(139, 'Main window'), (215, 'Recent Survey Reports pane'), (66557, 'Survey Report tab')])

# ---------------------------------------------------------------- ribbon tabs
page(66557, 'Survey Report tab', [
    'Opening, saving, printing and closing reports, and starting a new report of each kind. A report kind '
    'whose window this version does not have is shown greyed.'],
    [('File', 'cmds', [
        (57601, 'Open', 'Shows the <a href="213.html">Open Survey Report</a> window (Ctrl+O).'),
        (57603, 'Save', 'Saves the active report (Ctrl+S). The tooltip names the report it saves. Its drop-down '
         'holds Save and Save As; Save As is not available in this version.'),
        (1028, 'Save As', 'Not available in this version (shown greyed).'),
        (57607, 'Print', 'Prints the active report (Ctrl+P). Print Preview and Print Setup in its drop-down are '
         'not available in this version.'),
        (1030, 'Print Preview', 'Not available in this version (shown greyed).'),
        (1067, 'Print Setup', 'Not available in this version (shown greyed).'),
        (57602, 'Close', 'Closes the active report window. It does not ask to save: save first.')]),
     ('New Motor Survey Type', 'cmds', [
        (1034, 'Spot', 'A new spot survey report.'),
        (1035, 'Final', 'A new final survey report.'),
        (1036, 'Reinspection', 'A new reinspection survey report.'),
        (1037, 'Theft Opinion', 'A new theft opinion survey report.'),
        (1038, 'Investigation', 'A new investigation survey report.'),
        (1039, 'Motor Valuation', 'A new motor valuation survey report.')]),
     ('Other Survey', 'cmds', [
        (1040, 'Engineering', 'A new engineering survey report.'),
        (1041, 'Miscellaneous', 'A new miscellaneous survey report.'),
        (1042, 'Fire', 'A new fire survey report.'),
        (1128, 'Machinary Valuation', 'A new machinery valuation survey report.')]),
     ('Marine', 'cmds', [
        (1043, 'Cargo', 'Not available in this version (shown greyed).'),
        (1044, 'Marine Hull', 'Not available in this version (shown greyed).')]),
     ('LetterPad', 'cmds', [
        (1091, 'Letter Pad', 'A new free letter on the firm\'s letterhead.')])],
    [(139, 'Main window'), (213, 'Open Survey Report'), (66558, 'Edit tab')])

page(66558, 'Edit tab', [
    'Editing and formatting of the text box you are writing in (a remark, a heading, a letter). The commands act '
    'on the box that has the cursor; with no text box active they do nothing.'],
    [('Editing', 'cmds', [
        (57634, 'Copy', 'Copies the selected text (Ctrl+C).'),
        (57635, 'Cut', 'Cuts the selected text (Ctrl+X).'),
        (57637, 'Paste', 'Pastes at the cursor (Ctrl+V).'),
        (57643, 'Undo', 'Undoes the last change (Ctrl+Z).'),
        (1104, 'Redo', 'Does again what Undo undid (Ctrl+Y).')]),
     ('Format', 'cmds', [
        (1046, 'Bold', 'Bold text on or off for the selection.'),
        (1047, 'Italic', 'Italic text on or off.'),
        (1048, 'Underline', 'Underlined text on or off.'),
        (1049, 'Spell Check', 'Checks the spelling of the whole text box; misspelt words are underlined in red '
         'as you type. The spelling options are in <a href="210.html">Settings</a>.')]),
     ('Font', 'cmds', [
        (1052, 'Font name', 'The font of the selection.'),
        (1051, 'Font size', 'The size of the selection.'),
        (2806, 'Font Color', 'Applies a colour to the selected text; the arrow opens the colour choice.')]),
     ('Alignment', 'cmds', [
        (1055, 'Left', 'Aligns the paragraph to the left.'),
        (1057, 'Center', 'Centres the paragraph.'),
        (1056, 'Right', 'Aligns the paragraph to the right.'),
        (1105, 'Increase Indent', 'Not available in this version (shown greyed).'),
        (1106, 'Decrease Indent', 'Not available in this version (shown greyed).')])],
    [(218, 'Zoom editor'), (211, 'Auto-Correct Library'), (210, 'Settings'), (66557, 'Survey Report tab')])

page(66559, 'Master Files tab', [
    'The master files are the lists that every report draws from, so that you type a company, a garage or a '
    'standard remark once and choose it afterwards. Fill them before your first report: at least the '
    'insurance companies with their offices, and the vehicle makes and models.'],
    [('Master File', 'cmds', [
        (1069, 'Insurance Company Master', 'Insurance companies and their branch, divisional and regional '
         'offices: <a href="133.html">Company Address Master</a>.'),
        (1070, 'Place Of Survey', 'Garages and repairers where vehicles are surveyed: '
         '<a href="201.html">Repairer [Place of Survey] Master</a>.'),
        (1072, 'Policy Heading', 'The report headings of each kind of survey: <a href="208.html">Policy Heading</a>.'),
        (1073, 'Spot Damage', 'Headings and sentences of spot survey damage: <a href="203.html">Spot Heading Master</a>.'),
        (1074, 'Misc./Eng./Fire Heading', 'Headings of miscellaneous, engineering, fire and marine reports: '
         '<a href="204.html">Misc/ Eng/ Fire Heading</a>.'),
        (1670, 'Remarks', 'Standard remarks: <a href="205.html">Add Edit Remark Master</a>.'),
        (1672, 'Part Labour Shedule', 'Parts, labour and their rates by make and model: '
         '<a href="206.html">Part Labour Shedule</a>.'),
        (1093, 'Assessment Remark', 'Remarks and damages of the assessment: '
         '<a href="207.html">Assessment Remark Master</a>.'),
        (1071, 'Make/Model', 'Vehicle makes and their models: <a href="202.html">Make Model</a>.')])],
    [(139, 'Main window'), (66561, 'Utility tab')])

page(66560, 'View tab', [
    'Lists drawn from the saved reports.'],
    [('Report', 'cmds', [
        (1076, 'OutStanding Bill', 'The survey fee bills not yet paid. Not available in this version (shown greyed).'),
        (1077, 'Survey Registers', 'The registers of surveys done. Not available in this version (shown greyed).')])],
    [(139, 'Main window')])

page(66561, 'Utility tab', [
    'The firm\'s letterhead, settings and the tools around the reports.'],
    [('Utility', 'cmds', [
        (1082, 'Report Header Footer', 'The letterhead printed on every report: '
         '<a href="209.html">Report Header Footer</a>.'),
        (1083, 'Reminder', 'Reminders for reports. Not available in this version (shown greyed); reminders that '
         'fall due are shown in a notice when the program starts.'),
        (1111, 'Import Report', 'Not available in this version (shown greyed).'),
        (1112, 'Export Report', 'Exports the active report to a transfer file, where its window offers it.'),
        (1690, 'Database Backup', 'Not available in this version (shown greyed).'),
        (1691, 'Report Submission', 'Not available in this version (shown greyed).'),
        (1695, 'Receipt Form', 'Not available in this version (shown greyed).'),
        (1075, 'Auto Correction Library', 'Words that are replaced as you type: '
         '<a href="211.html">Auto-Correct Library</a>.'),
        (1523, 'Settings', 'Auto-save, auto-correct, spelling and the print fonts: <a href="210.html">Settings Option</a>.'),
        (1524, 'Data Conversion', 'Not available in this version (shown greyed).')])],
    [(209, 'Report Header Footer'), (210, 'Settings Option'), (211, 'Auto-Correct Library')])

page(66562, 'Window tab', [
    'Arranging the open report windows.'],
    [('Windows', 'cmds', [
        (1085, 'Tile horizontally', 'Puts the open windows one above the other.'),
        (1086, 'Tile  vertically', 'Puts the open windows side by side.'),
        (57650, 'Cascade', 'Stacks the open windows with their titles showing.'),
        (3, 'Recent Survey Reports', 'Brings back the <a href="215.html">Recent Survey Reports pane</a>.')])],
    [(139, 'Main window'), (215, 'Recent Survey Reports pane')])

page(66543, 'Help tab', [
    'The program\'s help and version.'],
    [('Help', 'cmds', [
        (1791, 'About', 'The program\'s name and version: <a href="212.html">About</a>.'),
        (1792, "Content's", 'Opens the help page of the window you are working in, as F1 does; each page links to the <a href="index.html">contents</a>.'),
        (1793, 'Online Help And Manual', 'Opens the help pages in the program\'s <a href="214.html">Internet Browser</a> window.'),
        (1794, 'Context Help', 'Opens the help page of the window you are working in, as F1 does.')])],
    [('index', 'Contents'), (139, 'Main window')])

# ---------------------------------------------------------------- masters
page(133, 'Company Address Master: Company Master tab', [
    'The insurance companies that send you surveys. Each company has offices (branches, divisional and regional '
    'offices) on the <a href="13.html">DIV / Branch Address</a> tab; a report names the office.'],
    [('Fields', 'fields', [
        ('Company Name', 'The insurer\'s name as it should print on reports.'),
        ('The list', 'The companies saved so far.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the company.'), ('New', 'Empties the field for a new company.'),
        ('Delete', 'Deletes the company after asking; a company that a report uses is kept.'),
        ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ESC, TAB])],
    [(13, 'DIV / Branch Address tab'), (66559, 'Master Files tab')])

page(13, 'Company Address Master: DIV / Branch Address tab', [
    'The offices of each insurance company. Choose the company, then enter the office\'s code and address.'],
    [('Fields', 'fields', [
        ('Company Name', 'The company the office belongs to (saved on the <a href="133.html">Company Master</a> tab).'),
        ('Branch/D.O/R.O Code', 'The office\'s own code. Must be filled; two offices of a company cannot have the same code.'),
        ('Branch Division', 'Branch Office, Divisional Office or Regional Office (or type another). Must be filled.'),
        ('City, State', 'Where the office is.'),
        ('Address 1, Address 2', 'The office\'s postal address, printed in reports and letters.'),
        ('Search record By', 'The column the search word is looked for in: Branchcode, Address or City.'),
        ('Search Word', 'Type part of a code, address or city; the list follows as you type.'),
        ('The list', 'The offices of the chosen company.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the office.'), ('New', 'Empties the fields for a new office.'),
        ('Delete', 'Deletes the office after asking; an office that a report uses is kept ("This Company address use in report").'),
        ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ESC, TAB])],
    [(133, 'Company Master tab'), (66559, 'Master Files tab')])

page(201, 'Repairer [Place of Survey] Master', [
    'The garages and repairers where you survey vehicles, chosen as the place of survey in a report.'],
    [('Fields', 'fields', [
        ('Garage /Repairer  Name        M/s.', 'The garage\'s name as it prints after "M/s.".'),
        ('Authorised Dealer', 'Yes when the garage is an authorised dealer of the make, else No.'),
        ('The list', 'Place Of Survey and Shift To (authorised dealer) of every saved garage.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the garage.'), ('New', 'Empties the fields.'),
        ('Delete', 'Deletes the garage after asking.'), ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ESC, TAB])],
    MASTERS_SEE)

page(202, 'Make Model', [
    'Vehicle makes (on the <b>Make</b> tab) and the models of each make (on the <b>Model</b> tab). Motor '
    'reports and the part labour schedule choose from these lists.'],
    [('Make tab', 'fields', [('Make', 'The maker\'s name (Maruti, Tata, ...).'),
        ('The list', 'The makes saved so far.')]),
     ('Model tab', 'fields', [('Make', 'The make the model belongs to.'), ('Model', 'The model\'s name.'),
        ('Search record By, Search Word', 'Type part of a model\'s name to find it in the list.'),
        ('The list', 'The models of the chosen make.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the make or the model of the tab you are on.'),
        ('New', 'Empties the fields for a new make or model.'), ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, ('Enter', 'In Make or Model: moves to the next field or button, as Tab does.'),
        ('Up, Down', 'In the Make box: move to the previous or the next field.'),
        ('Alt+K, Alt+O', 'Show the Make or the Model tab.'), ALTLETTER, ESC])],
    MASTERS_SEE + [(206, 'Part Labour Shedule')])

page(203, 'Spot Heading Master', [
    'The headings of the damage found at a spot survey (<b>Spot Detail Master</b> tab) and the sentences under '
    'each heading (<b>Spot Detail Sub Master</b> tab), which a spot report offers to choose from.'],
    [('Spot Detail Master tab', 'fields', [('Spot Main Heading', 'The heading, e.g. a part of the vehicle.'),
        ('The list', 'The headings saved so far.')]),
     ('Spot Detail Sub Master tab', 'fields', [('Main Heading', 'The heading the sentence belongs to.'),
        ('Sub Heading', 'The sentence itself.'), ('The list', 'The sentences of the chosen heading.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the heading or the sentence of the tab you are on.'),
        ('New', 'Empties the fields.'),
        ('Delete', 'Deletes after asking; a heading that still has sentences is kept ("Record in is use Submaster ").'),
        ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ESC, TAB])],
    MASTERS_SEE)

page(204, 'Misc/ Eng/ Fire Heading', [
    'The headings of the particulars of miscellaneous, engineering, fire and marine reports, in the order they print.'],
    [('Fields', 'fields', [('Category :', 'The kind of report: ENG, MIS, FIR or MAR. The list shows its headings.'),
        ('Description :', 'The heading\'s text. A heading cannot be saved twice for one kind.'),
        ('Heading List', 'Sr No and Description of the headings of the chosen kind.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('New', 'Empties the description for a new heading.'), ('Save', 'Saves the heading.'),
        ('Close', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ('Alt+N', 'New.'), ESC, TAB])],
    MASTERS_SEE)

page(205, 'Add Edit Remark Master', [
    'Standard remarks that you insert into reports instead of typing them each time.'],
    [('Fields', 'fields', [('Remark List', 'The remarks saved so far.'),
        ('Assessment remark', 'The remark\'s text, with fonts, bold and colours as in any text box. A blank '
         'remark cannot be saved.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the remark.'), ('New', 'Empties the text for a new remark.'),
        ('Delete', 'Deletes the remark after asking.'), ('Close', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS] + RICH + [ESC])],
    MASTERS_SEE + [(218, 'Zoom editor')])

page(206, 'Part Labour Shedule', [
    'The spare parts and labour items of motor assessments (<b>Part Labour Master</b> tab) and their estimated '
    'and assessed rates by make and model (<b>Part Labour Schedule</b> tab).'],
    [('Part Labour Schedule tab', 'fields', [('Part Name', 'The part or labour item.'), ('Make', 'The vehicle make.'),
        ('The rate list', 'Model, Estimate Rs., Assessed Rs. and Type for each model of the make.'), ('Delete', 'Deletes the chosen rate after asking.')]),
     ('Part Labour Master tab', 'fields', [('Part Labour Name', 'The item\'s name; it cannot be entered twice.'),
        ('Description', 'A longer description.'), ('Type', 'The item\'s type: M, G, R, F or L.'),
        ('Search and Open Record', 'The items saved so far. Type the first letters of a name to jump to it.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('New', 'Empties the fields for a new item.'), ('Save', 'Saves the item.'),
        ('Delete', 'Deletes the item after asking.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ('Letters', 'In the item list: jump to the first name that starts so.'), ESC, TAB])],
    MASTERS_SEE + [(202, 'Make Model')])

page(207, 'Assessment Remark Master', [
    'Remarks and damages that the assessment of a motor report offers to choose from.'],
    [('Fields', 'fields', [('Remark/Damages', 'The remark\'s text.'),
        ('Is Delete', 'Tick it for a remark whose assessment rows count as deleted items (shown red and bold).'),
        ('The list', 'Remark/Damages and Is Delete of every saved remark. Type the first letters of a remark to jump to it.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the remark.'), ('New', 'Empties the fields.'),
        ('Delete', 'Deletes the remark after asking.'), ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ('Letters', 'In the list: jump to the first remark that starts so.'), ESC, TAB])],
    MASTERS_SEE)

page(208, 'Policy Heading', [
    'The report headings: one per kind of survey you write (motor final, spot, fire, ...). The heading decides the '
    'title printed on the report, the prefix of its report numbers and the title of its fee bill.'],
    [('Fields', 'fields', [('Policy Heading', 'The heading\'s name, e.g. "Motor Final".'),
        ('Report Number Prefix', 'The text before the report number.'),
        ('Survey Type', 'The kind of report the heading is for (SPO, FIN, ...) and its group.'),
        ('Bill title', 'The title of the fee bill, "Survey Fee Bill" at first.'),
        ('Print report Header Format', 'The formatted text printed at the top of the report.'),
        ('The list', 'PolicyType and PolicyCode of every heading.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the heading.'), ('New', 'Empties the fields for a new heading.'),
        ('Close', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS] + RICH + [ESC, TAB])],
    MASTERS_SEE + [(209, 'Report Header Footer')])

# ---------------------------------------------------------------- utility and settings
page(209, 'Report Header Footer', [
    'The firm\'s letterhead: the headings and footers printed on every report and bill. Fill it in before '
    'your first report. The window has its own ribbon (<b>VESK Setting</b>) for saving, the clipboard and '
    'the formatting of the text boxes.'],
    [('Fields', 'fields', [('Software Heading', 'The firm\'s name.'), ('IRDA Licence Number', 'Your licence number.'),
        ('Report Header tab', 'Report First Page Heading; then either one heading over the whole width or a Left '
         'Heading and a Right Heading: choose <b>Half left and right heading</b> or <b>Merge left and right heading</b>.'),
        ('Continue Page Header tab', 'Continuation Page Heading (printed on the second and later pages) and Report Footer.'),
        ('Bill Footer tab', 'Bill footer Left and Bill footer Right, printed under the fee bill.')]),
     ('Keys', 'keys', [F1, ('Ctrl+S', 'Saves the letterhead.'), ('Ctrl+X, Ctrl+C, Ctrl+V', 'Cut, copy and paste.')]
        + RICH[:2] + RICH[3:] + [ESC])],
    [(66561, 'Utility tab'), (208, 'Policy Heading')])

page(210, 'Settings Option', [
    'How the program behaves while you write, and the fonts that reports print in. Press <b>Save</b> to keep '
    'the changes; they take effect at once and stay after a restart.'],
    [('General Settings tab', 'fields', [('Auto-save Report', 'Lets the report windows save the report you are writing by themselves.'),
        ('Auto-Correct', 'Replaces the words of the <a href="211.html">Auto-Correct Library</a> as you type.'),
        ('Auto-Type', 'Kept with the settings; it has no effect in this version.'),
        ('Ignore Words with Number', 'The spelling check passes over words that contain a digit (registration numbers).'),
        ('Ignore Words in Upper Case', 'The spelling check passes over words in capitals (codes, names).'),
        ('Ignore Words in Mixed Case', 'The spelling check passes over words such as "McLaren".'),
        ('Show Suggestions', 'After a misspelt word, a list of suggestions appears. Typing goes on into the text; '
         'the list never takes the keys you type.')]),
     ('Print Report Font settings tab', 'fields', [('Report type', 'The kind of report whose font you set.'),
        ('Font Type, Font Size', 'The font and size it prints in.'), ('Bold, Italic, Underline', 'The style.'),
        ('Highlighted Word', 'A sample of the chosen font.')]),
     ('Buttons', 'fields', [('Save', 'Keeps the settings.'), ('Close', 'Closes without keeping changes not saved.')]),
     ('Keys', 'keys', [F1, ('Alt+S, Alt+C', 'Save, Close.'), ESC, TAB])],
    [(66561, 'Utility tab'), (211, 'Auto-Correct Library')])

page(211, 'Auto-Correct Library', [
    'Pairs of a word and its replacement. With Auto-Correct on (<a href="210.html">Settings</a>), the word is '
    'replaced as soon as you type it in a report: "teh" becomes "the", "ins" becomes "insurance".'],
    [('Fields', 'fields', [('Replace:', 'The word as you type it.'), ('With:', 'What it becomes.'),
        ('The list', 'The pairs saved so far; double-click one to change it.')]),
     ('Buttons', 'fields', [('Add', 'Adds the pair. When you changed a saved pair the button reads Replace and asks first.'),
        ('Delete', 'Deletes the chosen pair after asking.'), ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, ('Alt+A, Alt+D, Alt+E', 'Add (or Replace), Delete, Exit.'), ESC, TAB])],
    [(210, 'Settings Option'), (66561, 'Utility tab')])

page(216, 'Spot Final Fields Setting', [
    'Which lines the first page of a final or a spot report shows, their captions and their default values. '
    'It opens from <b>Spot Final Setting</b> in the Recent Survey Reports pane; save with the ribbon\'s Save.'],
    [('Fields', 'fields', [('Final, Spot tabs', 'The lines of the first page of each kind, page by page.'),
        ('Show/Hide', 'Tick to show the line on the report.'), ('Left Heading', 'The caption of the line.'),
        ('By Default value', 'The value a new report starts with.')]),
     ('Keys', 'keys', [F1, ('Ctrl+S', 'Saves the setting.'), ('Arrow keys', 'Move in the list; type to change a cell.')])],
    [(215, 'Recent Survey Reports pane'), (139, 'Main window')])

# ---------------------------------------------------------------- writing text
page(218, 'Zoom editor', [
    'A large window for writing a long text. Press <b>F2</b> in a text box of a report to open it with that box\'s '
    'text; <b>Save</b> puts the text back into the box. The yellow box below shows texts written before in the '
    'same kind of box, to take over.'],
    [('Fields', 'fields', [('The upper box', 'The text you are editing.'),
        ('The yellow box', 'An earlier text. |&lt; First, &lt; &lt; Back, Next &gt;&gt; and Last &gt;&gt;| step '
         'through the earlier texts.'),
        ('Auto Next Back', 'Steps through the earlier texts by itself every two seconds.')]),
     ('Buttons', 'fields', [('Save, Close', 'Both put the text back into the report\'s box and close the editor. '
        'To close without taking the text over, press Esc.')]),
     ('Keys', 'keys', [F1, ('F2', 'With the upper box empty: takes over the earlier text shown.'),
        ('Alt+F, Alt+B, Alt+N, Alt+L', 'First, Back, Next, Last.'), ESC])],
    [(217, 'Default library'), (66558, 'Edit tab')])

page(217, 'Default library', [
    'The standard text of a box: press <b>F5</b> in a text box that keeps one to see and change the text that '
    'new reports start with. "Condition :" names the box.'],
    [('Fields', 'fields', [('The text box', 'The standard text, formatted as you like.')]),
     ('Buttons', 'fields', [('Save', 'Keeps the text as the standard.'), ('Close', 'Closes without keeping it.')]),
     ('Keys', 'keys', [F1] + RICH[2:] + [ESC])],
    [(218, 'Zoom editor'), (66558, 'Edit tab')])

page(219, 'Confirmation Alert Message', [
    'A question before a step that cannot be undone. Read the text and answer.'],
    [('Buttons', 'fields', [('OK', 'Goes ahead.'), ('Cancel', 'Leaves things as they are.')]),
     ('Keys', 'keys', [F1, ('Esc', 'Cancel.')])],
    [(139, 'Main window')])

# ---------------------------------------------------------------- other lists
page(220, 'Group Master', [
    'Groups of the valuation reports.'],
    [('Fields', 'fields', [('Group Name :', 'The group\'s name.'), ('The list', 'The groups saved so far.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the group; a group that is in use cannot be changed.'),
        ('New', 'Empties the field.'), ('Delete', 'Deletes the group; a group that is in use is kept.'),
        ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ('Alt+S, Alt+N, Alt+D, Alt+E', 'Save, New, Delete, Exit.'), ESC, TAB])],
    MASTERS_SEE)

page(221, 'Assessment group', [
    'The groups of the motor assessment: each group belongs to a kind of work (Parts, Fiting, Painting, '
    'Dentaing) and through it to a main group, (SPARE PART) or (LABOUR).'],
    [('Fields', 'fields', [('Group Name', 'The group\'s name.'),
        ('Main Group', 'Follows the kind of work: (SPARE PART) for Parts, (LABOUR) for the others.'),
        ('Sub Group', 'The kind of work.'), ('The list', 'Group Name and Sub Group of every group.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the group.'), ('New', 'Empties the fields.'), ('Close', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ESC, TAB])],
    MASTERS_SEE)

page(222, 'Surveyor Master', [
    'The surveyors of the firm, with their addresses and phone numbers.'],
    [('Surveyors Register', 'fields', [('Name', 'The surveyor\'s name.'), ('Address', 'The postal address.'),
        ('City', 'The city.'), ('Phone No.', 'Two phone numbers and the mobile number.'), ('Email', 'The e-mail address.'),
        ('The list', 'The surveyors saved so far.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the surveyor.'), ('New', 'Empties the fields.'), ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, ('Enter', 'Moves to the next field.'), ('Up', 'Moves to the previous field.'), ESC, TAB])],
    MASTERS_SEE)

page(223, 'List Master', [
    'The entries of a drop-down list of a report. The line at the top names the list.'],
    [('Fields', 'fields', [('The entry box', 'The entry\'s text.'), ('The list', 'The entries of the list.')]),
     MASTER_USE,
     ('Buttons', 'fields', [('Save', 'Saves the entry.'), ('New', 'Empties the box.'),
        ('Delete', 'Deletes the entry after asking.'), ('Exit', 'Closes the window.')]),
     ('Keys', 'keys', [F1, LISTKEYS, ESC, TAB])],
    MASTERS_SEE)

# ---------------------------------------------------------------- program
page(212, 'About', [
    'The program\'s name, VESK SURVEY REPORT DESK, its version and copyright notice. Press <b>OK</b> to close it.'],
    [('Keys', 'keys', [F1, ('Enter, Esc', 'Close the window.')])],
    [(66543, 'Help tab')])

page(214, 'Internet Browser', [
    'A web browser inside the program. <b>Online Help And Manual</b> opens it on these help pages; type any web '
    'address to look something up while you write.'],
    [('Fields', 'fields', [('Web Address :', 'The address of the page. Type one and press Go or Enter.'),
        ('Back, Forword', 'The page before or after in the history.'), ('Stop', 'Stops loading.'),
        ('Refresh', 'Loads the page again.'), ('Home', 'Back to the first page.'),
        ('Status bar', 'The main window\'s status bar shows "Connecting Please Wait ..." while a page loads, then "Ready".')]),
     ('Keys', 'keys', [F1, ('Enter', 'In Web Address: opens the address.'),
        ('Alt+B, Alt+F, Alt+S, Alt+R, Alt+H, Alt+G', 'Back, Forword, Stop, Refresh, Home, Go.')])],
    [(66543, 'Help tab'), ('index', 'Contents')])

page(224, 'Customize', [
    'The commands that can be placed on the ribbon, by category, with a short description. Right-click the tab '
    'row of the ribbon and choose <b>Customize...</b> to open it.'],
    [('Keys', 'keys', [F1, ('Esc', 'Close.')])],
    [(139, 'Main window')])

# ---------------------------------------------------------------- motor report window and its tabs
REPORT_KEYS = [
    ('Ctrl+S', 'Saves the report (the ribbon\'s Save).'),
    ('Ctrl+P', 'Prints the report: the print preview opens on the page of the tab you are on.'),
    ('Alt + underlined letter', 'Opens the tab whose caption has that letter underlined, for instance Alt+A the Assessment tab.')]
REPORT_SEE = [(111, 'Final report'), (171, 'Spot report'), (66557, 'Survey Report tab')]

PARTICULARS_KEYS = [
    ('F2', 'In a row that takes its value from a master (insurer, office, make, model, place of survey, a list): '
     'opens that master, so that you can add the entry you need; the row\'s list is read again.'),
    ('Enter', 'Ends the edit and moves to the value of the next row, past a heading row.'),
    ('Date rows', 'Type the date as dd/mm/yyyy, with or without the slashes, or pick it with the calendar button. '
     'Enter takes the date and moves down; Esc puts back the date the row had.'),
    ('Double click', 'On a long text row: opens its text box over the cell; F2 there opens the '
     '<a href="218.html">zoom editor</a> with the texts of earlier reports.')]

page(111, 'Final report', [
    'The window of a motor final survey report: the particulars of the claim, the assessment of parts and labour, '
    'the loss basis, the check of the repairer\'s bill, the end remark, the covering letter, the estimate import, '
    'the photographs and the survey fee bill, each on its own tab. Open a new one with <b>Final</b> on the '
    '<a href="66557.html">Survey Report tab</a>, or open a saved one from the '
    '<a href="213.html">Open Survey Report</a> window or the recent list.'],
    [('The Final tab', 'para', [
        'The first tab holds the particulars grid: one row per particular of the report (insurer and office, '
        'policy, insured, vehicle, accident, survey), grouped under headings. Type the value in the right-hand '
        'column. Which rows it shows is set in <a href="216.html">Spot Final Fields Setting</a>.']),
     ('How to write a final report', 'list', [
        'Choose the insurer and its office, then fill in the other particulars.',
        'Save (Ctrl+S). The report gets its number when it is first saved; a report without an insurer or '
        'office is not saved ("Please Select valid Insurer ", "Please Select valid Insurer Address ").',
        'Write the assessment on the <a href="64.html">Assessment</a> tab, or take the repairer\'s estimate in '
        'on the <b>Import Estimate</b> tab (its button reads a text, Excel or PDF file into the import editor; the '
        'lines you export from it are added to the assessment).',
        'Fill in the <a href="65.html">R/T/N/C Basis</a>, the <a href="66.html">Bill Check</a>, the '
        '<a href="191.html">End Remark and Attach Letter</a> tabs, add the <a href="27.html">photographs</a> '
        'and make out the <a href="2.html">Survey Bill</a>.',
        'Print (Ctrl+P). A report not saved yet is not printed: save it first.']),
     ('Tabs', 'list', [
        '<a href="111.html">Final</a> &middot; <a href="64.html">Assessment</a> &middot; '
        '<a href="65.html">R/T/N/C Basis</a> &middot; <a href="66.html">Bill Check</a> &middot; '
        '<a href="191.html">End Remark</a> &middot; <a href="191.html">Attach Letter</a> &middot; Import Estimate '
        '&middot; <a href="27.html">Attach Photos</a> &middot; <a href="2.html">Survey Bill</a>']),
     ('Keys in the particulars grid', 'keys', [F1] + PARTICULARS_KEYS),
     ('Keys of the window', 'keys', REPORT_KEYS)],
    [(171, 'Spot report'), (66557, 'Survey Report tab'), (213, 'Open Survey Report')])

page(171, 'Spot report', [
    'The window of a motor spot survey report: the particulars of the claim, the damages found at the spot, '
    'the end remark, the covering letter, the photographs and the survey fee bill. Open a new one with '
    '<b>Spot</b> on the <a href="66557.html">Survey Report tab</a>, or open a saved one from the '
    '<a href="213.html">Open Survey Report</a> window or the recent list.'],
    [('The Spot tab', 'para', [
        'The first tab holds the particulars grid of a spot report, grouped under headings; type each value in '
        'the right-hand column. Which rows it shows is set in <a href="216.html">Spot Final Fields Setting</a>.']),
     ('How to write a spot report', 'list', [
        'Choose the insurer and its office, then fill in the other particulars.',
        'Save (Ctrl+S). The report gets its number when it is first saved; a report without an insurer or '
        'office is not saved.',
        'List the damages on the <a href="16.html">Spot Damages</a> tab, write the '
        '<a href="57.html">End Remark</a> and the <a href="185.html">covering letter</a>, add the '
        '<a href="27.html">photographs</a> and make out the <a href="2.html">Survey Bill</a>.',
        'Print (Ctrl+P). A report not saved yet is not printed: save it first.']),
     ('Tabs', 'list', [
        '<a href="171.html">Spot</a> &middot; <a href="16.html">Spot Damages</a> &middot; '
        '<a href="57.html">End Remark</a> &middot; <a href="185.html">Attach Letter</a> &middot; '
        '<a href="27.html">Attach Photos</a> &middot; <a href="2.html">Survey Bill</a>']),
     ('Keys in the particulars grid', 'keys', [F1] + PARTICULARS_KEYS),
     ('Keys of the window', 'keys', REPORT_KEYS)],
    [(111, 'Final report'), (66557, 'Survey Report tab'), (213, 'Open Survey Report')])

page(6, 'Theft opinion', [
    'The window of a theft opinion: the surveyor\'s opinion on the market value of a stolen vehicle, with the '
    'particulars of the vehicle and of the theft, the photographs and the survey fee bill. Open a new one with '
    '<b>Theft Opinion</b> on the <a href="66557.html">Survey Report tab</a>, or open a saved one from the '
    '<a href="213.html">Open Survey Report</a> window or the recent list.'],
    [('The Theft opinion tab', 'para', [
        'Write the opinion about the market value, the amount in rupees, the remark and the enclosures. When you '
        'enter an empty opinion, it starts with a paragraph made from the particulars on the '
        '<a href="71.html">Continue</a> tab: make and model, date of registration, date and place of the theft '
        'and the market value; edit it as you like.']),
     ('How to write a theft opinion', 'list', [
        'On the <a href="71.html">Continue</a> tab choose the insurer and its office, then fill in the particulars.',
        'Save (Ctrl+S). The report gets its number when it is first saved; a report without an insurer or '
        'office is not saved.',
        'Write the opinion on the first tab, add the <a href="27.html">photographs</a> and make out the '
        '<a href="2.html">Survey fee Bill</a>.',
        'Print (Ctrl+P): the opinion from the first two tabs, the bill from the bill tab. A report not saved yet '
        'is not printed: save it first.']),
     ('Keys of the window', 'keys', REPORT_KEYS)],
    [(71, 'Theft opinion: Continue tab'), (66557, 'Survey Report tab'), (213, 'Open Survey Report')])

page(71, 'Theft opinion: Continue tab', [
    'The report number and date of a theft opinion, its particulars grid and its description.'],
    [('The particulars', 'para', [
        'Type each value in the right-hand column, grouped under the vehicle, the insurance, the theft and the '
        'opinion. Press F2 in the report number box to show or hide the number.']),
     ('Keys in the particulars grid', 'keys', [F1] + PARTICULARS_KEYS)],
    [(6, 'Theft opinion'), (2, 'Survey Bill tab')])
page(134, 'Investigation report', [
    'The window of an investigation report: the report\'s text, its particulars and the description of the '
    'findings, with the survey fee bill and the photographs. Open a new one with <b>Investigation</b> on the '
    '<a href="66557.html">Survey Report tab</a>, or open a saved one from the '
    '<a href="213.html">Open Survey Report</a> window or the recent list.'],
    [('The Investigation Report tab', 'para', [
        'Write the report itself in the box under <b>Details</b>. F2 opens the zoom editor on it; Esc puts '
        'back what the box held when you entered it.']),
     ('How to write an investigation report', 'list', [
        'On the <a href="73.html">Details</a> tab choose the insurer and its office, the heading the report '
        'is printed under, and fill in the other particulars and the description.',
        'Save (Ctrl+S). The report gets its number when it is first saved; a report without an insurer or '
        'office is not saved.',
        'Make out the <a href="2.html">Survey Bill</a> and add the <a href="27.html">photographs</a>.',
        'Print (Ctrl+P): the report from its first two tabs, the fee bill from the bill tab. A report not '
        'saved yet is not printed: save it first.']),
     ('Tabs', 'list', [
        '<a href="134.html">Investigation Report</a> &middot; <a href="73.html">Details</a> &middot; '
        '<a href="2.html">Survey Fee Bill</a> &middot; <a href="27.html">Attach Photo</a>']),
     ('Keys of the window', 'keys', REPORT_KEYS)],
    [(73, 'Investigation report: Details tab'), (66557, 'Survey Report tab'), (213, 'Open Survey Report')])

page(73, 'Investigation report: Details tab', [
    'The reference number and date of the investigation report, the heading it is saved and printed under, '
    'its particulars and the description of the findings.'],
    [('The tab', 'fields', [
        ('Ref. No.', 'The report number as printed; F2 in it shows the plain number beside it.'),
        ('Date', 'The date of the report.'),
        ('Select Heading', 'The report heading the report is saved under; the number keeps the prefix it '
         'was given when the report was made.'),
        ('Particulars', 'The insurer and its office, the policy, the insured, the matter investigated and '
         'the investigation, grouped under headings; type each value in the right-hand column.'),
        ('Description', 'The findings and conclusion of the investigation; F2 opens the zoom editor.')]),
     ('Keys in the particulars grid', 'keys', [F1] + PARTICULARS_KEYS)],
    [(134, 'Investigation report'), (66557, 'Survey Report tab')])

page(67, 'Re-inspection report', ['The window of a re-inspection report: the particulars of the claim and of the re-inspection, the findings on the parts, the heading and the conclusion of the report, the survey fee bill and the photographs, each on its own tab. Open a new one with <b>Reinspection</b> on the <a href="66557.html">Survey Report tab</a>, open a saved one from the <a href="213.html">Open Survey Report</a> window, or hand a saved final report over with <b>Export to reinspection</b> on the final report\'s Final tab.'],
    [('The Reinspection Report tab', 'para', ['The first tab holds the particulars grid: insurer and office, policy, insured, vehicle, the final survey and the re-inspection itself, grouped under headings. Type the value in the right-hand column.']), ('How to write a re-inspection report', 'list', ["Choose the insurer and its office, the insured and the other particulars. A report handed over from a final report comes with the final report's particulars, spare parts and fee bill filled in.", 'Save (Ctrl+S). The report gets its number when it is first saved; a report without the insured\'s name or address is not saved ("Please select Insured name and address then click save button ").', 'Note what was found on each part on the <a href="68.html">Finding of Reinspection</a> tab and write the heading and the conclusion on the <a href="69.html">Report Header And Conclusion</a> tab.', 'Make out the <a href="2.html">Survey Bill</a> and add the <a href="27.html">photographs</a>.', 'Print (Ctrl+P). A report not saved yet is not printed: save it first.']), ('Keys in the particulars grid', 'keys', [('F1', 'Opens this page.'), ('F2', "In a row that takes its value from a master (insurer, office, make, model, surveyor, a list): opens that master, so that you can add the entry you need; the row's list is read again."), ('Enter', 'Ends the edit and moves to the value of the next row, past a heading row.'), ('Ctrl+S', "Saves the report (the ribbon's Save)."), ('Ctrl+P', 'Prints the report: the print preview opens on the page of the tab you are on.')])],
    [(111, 'Final report'), (68, 'Finding of Reinspection tab'), (66557, 'Survey Report tab')])

page(68, 'Re-inspection report: Finding of Reinspection tab', ["One line per part of the claim: the part, whether it was found replaced, whether its salvage is available, and a remark. A report handed over from a final report brings the final report's spare parts in; add further lines at the end of the grid."],
    [('How to use it', 'list', ['Save the report first: on a report not saved yet the findings are not stored ("Please Save first Reinspection Report").', 'Type the part and the finding; a line is stored as soon as you press Enter or tick <b>Part Replaced</b> or <b>Salvage Available</b>. A part takes at most 50 characters.', '<b>Delete</b> deletes the current line.']), ('Keys', 'keys', [('F1', 'Opens this page.'), ('Enter', 'Stores the line and moves on.'), ('Delete', 'Deletes the current line.'), ('Ctrl+S', "Saves the report (the ribbon's Save)."), ('Ctrl+P', 'Prints the report: the print preview opens on the page of the tab you are on.')])],
    [(67, 'Re-inspection report'), (69, 'Report Header And Conclusion tab')])

page(69, 'Re-inspection report: Report Header And Conclusion tab', ['The two texts of the report: the heading paragraph printed under the addressee and the conclusion printed after the findings. An empty text gets its usual wording when you click into it; change it as you need.'],
    [('How to use it', 'list', ['The texts take bold, italic, underline and the font from the <a href="66558.html">Edit tab</a>.', 'The texts are stored with the report when you save it.']), ('Keys', 'keys', [('F1', 'Opens this page.'), ('Ctrl+S', "Saves the report (the ribbon's Save)."), ('Ctrl+P', 'Prints the report: the print preview opens on the page of the tab you are on.')])],
    [(67, 'Re-inspection report'), (68, 'Finding of Reinspection tab')])

page(64, 'Final report: Assessment tab', [
    'The assessment of the repair: one line per part or labour item with its estimated and assessed amounts, '
    'under the groups of <a href="221.html">Assessment group</a>. Each line is stored as soon as you finish it; '
    'the totals follow at once.'],
    [('The sheet', 'fields', [
        ('Under', 'The group of the line.'),
        ('Particular', 'The part or labour item; the item search offers the items of the '
         '<a href="206.html">Part Labour Shedule</a>.'),
        ('Remark/Damages', 'The damage found on the part.'),
        ('Qty, Estimate', 'The repairer\'s quantity and estimated amount.'),
        ('Qty Ass., Glass, Metal, Rubber, Fiber, Labour', 'The assessed quantity and the assessed amount in the column '
         'of its depreciation; the captions show the rates.'),
        ('End 23, Del, KO', 'Tick for an endorsement 23 part, a part not allowed, a kept-open item.'),
        ('Instruction Of survey report', 'The heading text printed above the assessment; F2 zooms, F5 sets its default.')]),
     ('How to use it', 'list', [
        'Type a line in the last (empty) row; Enter or Tab moves on through the line, and a finished line gets the '
        'next serial number and a new empty row below it.',
        'The inner tabs hold the taxes and the add/less values (<b>Add/Less /Tax</b>), the sheet\'s options '
        '(<b>Settings</b>), the <b>Summary</b> of the assessment with the net liability, and the painting and '
        'denting calculation (<b>Painting Calc.</b>).',
        '<b>View Full Screen</b> opens the sheet in a window of its own; the tab shows its changes when it closes.',
        '<b>Delete Row</b> deletes the current line after asking.']),
     ('Keys', 'keys', [F1,
        ('Enter, Tab', 'End the edit of a cell and move to the next cell of the line.'),
        ('F3', 'In the Particular column: opens the description box of the line (F2 there opens the zoom editor). '
         'In an assessed amount column: copies the estimate into it.'),
        ('Delete', 'Deletes the current line after asking.')] + REPORT_KEYS)],
    [(111, 'Final report'), (65, 'R/T/N/C Basis tab'), (66, 'Bill Check tab')])

page(65, 'Final report: R/T/N/C Basis tab', [
    'The repair, total, net and cash loss basis of a final report: the lines of each basis, computed from the '
    'report\'s assessment and its sum insured, with a heading and a footer text. The formats of the lines are '
    'kept in the loss format designer.'],
    [('How to use it', 'list', [
        '<b>Autocalculate  Rep/Tot/ Net/ Cash  loss</b> hands the report\'s values in, computes every line and stores them.',
        'Type a value into a line to change it; each change is stored at once.',
        '<b>Printing Option</b> chooses which basis the printed report shows.',
        '<b>Add or Modify Totalloss</b> opens the designer of the loss formats; after a saved change the tab lays its '
        'lines out again once you agree.',
        '<b>Delete Row</b> deletes the current line after asking.',
        'The heading and footer boxes take their default texts when they are empty; F5 sets a default, F2 zooms.']),
     ('Keys', 'keys', [F1,
        ('F3', 'In the heading column of a line: opens its heading for editing.'),
        ('Delete', 'Deletes the current line after asking ("Are You sure do you want to delete this record ? ").')] + REPORT_KEYS)],
    [(111, 'Final report'), (64, 'Assessment tab')])

page(66, 'Final report: Bill Check tab', [
    'The check of the repairer\'s final bill against the assessment: one line per billed item with the billed '
    'and the allowed amounts, their taxes, the add/less values and the summary of the bill check. Each line is '
    'stored as soon as you finish it.'],
    [('How to use it', 'list', [
        '<b>Import Data From Assessment</b> takes the assessment\'s lines, taxes and add/less values in; on a bill '
        'check that has lines it asks first, since the current bill check is replaced.',
        'Type the billed and allowed amounts into the lines; the totals follow at once.',
        'The inner tabs hold the <b>Summary</b>, the <b>Tax and add/less values</b>, the <b>Remark</b> texts, '
        '<b>Add New Billcheck item</b> (type an item and press <b>Add To Bill Check</b>; it is stored under its '
        'group) and the painting and denting calculation (<b>Painting Calc.</b>).',
        '<b>Delete Row</b> deletes the current line after asking.',
        'Print (Ctrl+P) from this tab opens the print preview on the bill check.']),
     ('Keys', 'keys', [F1, ('Delete', 'Deletes the current line after asking.')] + REPORT_KEYS)],
    [(111, 'Final report'), (64, 'Assessment tab')])

page(16, 'Spot report: Spot Damages tab', [
    'The damages found at the spot survey, one line per part or system, under the headings of the '
    '<a href="203.html">Spot Heading Master</a>, with the heading text of the report above them.'],
    [('How to use it', 'list', [
        'Choose the <b>Part/System Name</b> of a line from its list and write the <b>Details of Damages / Remark If '
        'Any</b> in the text box that opens over the cell.',
        '<b>Insert New Row</b> adds a line, <b>Delete Row</b> deletes the current one after asking.',
        '<b>Import Previous report</b> is not available in this version (shown greyed).',
        'The heading box above the lines takes its default text when it is empty.']),
     ('Keys', 'keys', [F1,
        ('F2', 'While you choose the Part/System Name: opens the Spot Heading Master. In the description box or the '
         'heading box: the zoom editor with earlier texts.'),
        ('F3', 'In an empty description box: writes the stock sentences of the line\'s heading.'),
        ('Ctrl+Enter', 'Ends the description and moves down a line.'),
        ('Esc', 'In the description box: puts back the text the line had.'),
        ('F5', 'In the heading box: sets its default text.'),
        ('Delete', 'On the grid: deletes the current line after asking.')] + REPORT_KEYS)],
    [(171, 'Spot report'), (203, 'Spot Heading Master')])

END_REMARK_USE = ('End Remark tab', 'list', [
    'Write the surveyor\'s closing remark in <b>End Remark</b> and the list of papers sent with the report in '
    '<b>Enclosures</b>. Both take their default texts when they are empty as the tab is shown.',
    'Double-click a stock remark in the list beside them to add it to the remark as a line of its own; '
    '<b>Add Edit Remark Library</b> opens the <a href="205.html">Add Edit Remark Master</a> that keeps them.'])
END_REMARK_KEYS = [
    ('F2', 'In End Remark or Enclosures: the zoom editor, with the remarks or enclosures of earlier motor reports.'),
    ('F5', 'In End Remark or Enclosures: sets the default text of the box; the box itself is not changed.')]
LETTER_USE = ('Attach Letter tab', 'list', [
    'The covering letter sent with the report. <b>Letter Addressed to Whom</b> chooses the insurer\'s office or '
    'the insured; the address is filled from the report. An empty subject and address are filled the first time '
    'you show the tab.',
    'Write the date, the subject, the salutation and the letter; the letter takes its default text when it is empty.',
    'The letter history lists the letters of the report: double-click one to show it; <b>Add New Letter</b> starts another.',
    'The letter is stored with the report\'s Save; Print (Ctrl+P) from this tab opens the print preview on the letter.'])
LETTER_KEYS = [('F5', 'In the letter: sets its default text.'), ('F2', 'In a text box: the zoom editor.')]

page(191, 'Final report: End Remark and Attach Letter tabs', [
    'The end remark with the enclosures, and the covering letter of a final report.'],
    [END_REMARK_USE, LETTER_USE, ('Keys', 'keys', [F1] + END_REMARK_KEYS + LETTER_KEYS[:1] + REPORT_KEYS)],
    [(111, 'Final report'), (205, 'Add Edit Remark Master')])

page(57, 'Spot report: End Remark tab', [
    'The end remark and the enclosures that close a spot report.'],
    [END_REMARK_USE, ('Keys', 'keys', [F1] + END_REMARK_KEYS + REPORT_KEYS)],
    [(171, 'Spot report'), (185, 'Attach Letter tab'), (205, 'Add Edit Remark Master')])

page(185, 'Spot report: Attach Letter tab', [
    'The covering letter sent with a spot report.'],
    [LETTER_USE, ('Keys', 'keys', [F1] + LETTER_KEYS + REPORT_KEYS)],
    [(171, 'Spot report'), (57, 'End Remark tab')])

page(27, 'Attach Photos tab', [
    'The photographs of the report: a list with a picture of each, the photograph chosen shown large beside it. '
    'The photographs are kept in the report\'s own folder under the program\'s Photo folder.'],
    [('How to use it', 'list', [
        '<b>Add Photos</b> opens the Photo Browser: choose a folder (type it and press Enter, or <b>Folder...</b>), '
        'tick the photographs and press <b>Add</b>. They are copied into the report\'s folder; while they are '
        'copied the browser shows how far it is. A photograph of the same name as one of the report asks whether '
        'to overwrite it, add it as a copy or leave it. Save a new report first: the command needs its number.',
        'Click a photograph in the list to show it large; double-click the large picture to see it in a window of its own.',
        '<b>Rotate Photo</b> turns the chosen photograph; the turn is written into the file.',
        '<b>Delete Photo</b> deletes the chosen photograph after asking.',
        'Tick the photographs to print (<b>Select All</b> ticks every one) and press <b>Photo Print</b>: the '
        'photo sheet, two photographs to a row, opens in the print preview. A print with many photographs shows '
        'its progress.']),
     ('Keys', 'keys', [F1, ('Delete', 'On the list: deletes the chosen photograph after asking.')] + REPORT_KEYS)],
    REPORT_SEE)

page(2, 'Survey Bill tab', [
    'The survey fee bill of the report: the professional fee, the travelling, halting and other charges, the '
    'photographs and the taxes, with the grand total in words. It is stored with the report\'s Save and printed '
    'from this tab with Ctrl+P.'],
    [('How to use it', 'list', [
        '<b>To Name</b> is the addressee; when it is empty it is filled from the report as the tab is shown. '
        'F2 in it fills it again.',
        'On a final report the professional fee follows the fee scale from the <b>Estimate Amount</b> and is '
        'never lowered below a fee you typed; on a spot report an empty fee becomes 500.',
        'Fill in the <b>Travelling Details</b>, <b>Halting Details</b> and <b>Other Details</b> grids; the '
        'travelling amount and the sub-totals are computed.',
        '<b>No. of Photo</b> and <b>Rate Per Photograph</b> give the photographs\' line; the service tax and '
        '<b>Grand Total</b> follow.']),
     ('Keys', 'keys', [F1,
        ('F2', 'In To Name: fills the addressee from the report again.'),
        ('Delete', 'In a grid: deletes the current row; a stored row asks first.'),
        ('Enter', 'Moves on to the next cell.')] + REPORT_KEYS)],
    REPORT_SEE)

# ---------------------------------------------------------------- miscellaneous, engineering and fire reports
# One window serves the three kinds; each kind names its own topics: the window as it opens and as it
# is made active, and one per tab (the first tab of a miscellaneous report shares the engineering page).
MISC_KINDS = [
    # kind, window at load, window on activation, tabs 0 to 3
    ('Miscellaneous', 144, 95, (122, 82, 83, 84)),
    ('Engineering', 122, 122, (9, 78, 79, 80)),
    ('Fire', 125, 30, (125, 86, 87, 88)),
]
MISC_GRID_KEYS = [
    ('F2', 'In a row that takes its value from a master or a list: opens it, so that you can add the entry '
     'you need; the row\'s list is read again.'),
    ('Enter', 'Ends the edit and moves to the value of the next row, past a heading row.'),
    ('Date rows', 'The calendar opens over the cell; pick the date or type it as dd/mm/yyyy.'),
    ('Long text rows', 'A text box opens over the cell; F2 there opens the zoom editor.')]

def misc_tabs(kind, tabs):
    return [('Tabs', 'list', [
        f'<a href="{tabs[0]}.html">{kind}</a> &middot; <a href="{tabs[1]}.html">Continue Sheet 2</a> &middot; '
        f'<a href="{tabs[2]}.html">Assessment</a> &middot; <a href="{tabs[3]}.html">Remark</a> &middot; '
        '<a href="2.html">Survey Fees Bill</a> &middot; <a href="27.html">Attach Photo</a>'])]

def misc_first_tab(kind):
    low = kind.lower()
    return ('The ' + kind + ' tab', 'fields', [
        ('Select Heading', 'The report heading the report is made under, from the headings of '
         f'<a href="208.html">Policy Heading</a> for {low} reports; a new report takes its number in that '
         'heading\'s series.'),
        ('Report No., Ref No.', 'The number and the reference as printed.'),
        ('Date', 'The date of the report.'),
        ('The grid', 'The details of the claim, grouped under headings: insurer and office, policy, insured, '
         'the loss and the survey. Type each value in the right-hand column. Which rows the grid holds is '
         'set in <a href="204.html">Misc/ Eng/ Fire Heading</a>.')])

for kind, load, active, tabs in MISC_KINDS:
    low = kind.lower()
    a = 'an' if low[0] in 'aeiou' else 'a'
    steps = (f'How to write {a} {low} report', 'list', [
        f'Open a new one with <b>{kind}</b> on the <a href="66557.html">Survey Report tab</a>, or a saved one from '
        'the <a href="213.html">Open Survey Report</a> window or the recent list.',
        f'On the <a href="{tabs[0]}.html">{kind}</a> tab choose the heading the report is made under '
        '(<b>Select Heading</b>), then the insurer and its office, and fill in the other rows of the grid.',
        'Save (Ctrl+S). The report gets its number when it is first saved; a report without an insurer or '
        'office is not saved ("Please Select Company Name ", "Please Select Insurance Company Address ").',
        f'Write the account of the loss under each heading on <a href="{tabs[1]}.html">Continue Sheet 2</a>, '
        f'the loss and its adjustment on <a href="{tabs[2]}.html">Assessment</a> and the closing words on '
        f'<a href="{tabs[3]}.html">Remark</a>.',
        'Make out the <a href="2.html">Survey Fees Bill</a> and add the <a href="27.html">photographs</a>.',
        'Print (Ctrl+P). A report not saved yet is not printed: save it first.'])
    what = [f'The window of {a} {low} survey report: its heading and number, the details of the claim, the '
            'account of the loss under headings, the assessment of the loss, the remark, the survey fee bill '
            'and the photographs, each on its own tab. The window title says whether the report is new or '
            'a saved one open for editing ("in Edit Mode").']
    see = [(66557, 'Survey Report tab'), (213, 'Open Survey Report'), (204, 'Misc/ Eng/ Fire Heading')]
    window_keys = ('Keys of the window', 'keys', [F1] + REPORT_KEYS)
    # The window's own page tells its first tab too where that tab's topic is the window's, and the
    # engineering page the first tab of a miscellaneous report, whose topic it is.
    if tabs[0] == load or load == active:
        if kind == 'Engineering':
            what = what + ['The first tab of a miscellaneous report is the same as the Engineering tab and '
                           'is told here too.']
        sections = [misc_first_tab(kind), steps] + misc_tabs(kind, tabs) + [
            ('Keys in the grid', 'keys', [F1] + MISC_GRID_KEYS), ('Keys of the window', 'keys', REPORT_KEYS)]
    else:
        sections = [steps] + misc_tabs(kind, tabs) + [window_keys]
    page(load, f'{kind} report', what, sections,
         ([(active, f'{kind} report: the window')] if active != load else []) + see)
    if active != load:
        page(active, f'{kind} report: the window', [
            f'What the {low} report window does while you work in it. The ribbon\'s <b>Save</b> names the '
            f'report it saves ("Save {kind} Report " and its number); Print and Export Report act on this report.'],
            [('Working in the window', 'list', [
                'Several reports can be open at once, each in a window of its own; the ribbon acts on the one '
                'you work in.',
                'Closing the window stores nothing and does not ask: save first.',
                '<b>Export Report</b> on the Utility tab writes the saved report into a transfer file for '
                'another office.'])] + misc_tabs(kind, tabs) + [window_keys],
            [(load, f'{kind} report')] + see)
    if tabs[0] not in (load, 122):
        page(tabs[0], f'{kind} report: {kind} tab', [
            f'The heading, number and date of a {low} report and the grid of its details.'],
            [misc_first_tab(kind), ('Keys in the grid', 'keys', [F1] + MISC_GRID_KEYS + REPORT_KEYS)],
            [(load, f'{kind} report'), (tabs[1], 'Continue Sheet 2 tab')])
    page(tabs[1], f'{kind} report: Continue Sheet 2 tab', [
        f'The account of the loss, one text under each heading of a {low} report. The headings are those of '
        '<a href="204.html">Misc/ Eng/ Fire Heading</a>, each shown as a row you can fold.'],
        [('How to use it', 'list', [
            'Click the text of a heading: a text box opens over it. Write the text; it keeps bold, italic and '
            'the font from the <a href="66558.html">Edit tab</a>.',
            'Leave the box to put the text back into the grid; it is stored with the report\'s Save.']),
         ('Keys', 'keys', [F1,
            ('F2', 'In the text box: offers the texts written under the same heading in earlier reports.'),
            ('Esc', 'In the text box: closes it.')] + REPORT_KEYS)],
        [(load, f'{kind} report'), (tabs[2], 'Assessment tab')])
    page(tabs[2], f'{kind} report: Assessment tab', [
        f'The assessment of the loss of a {low} report: a description, the claimed and assessed amount of '
        'each item, and the loss adjustment that leads to the net loss.'],
        [('How to use it', 'list', [
            'Write the assessment description in the box at the top.',
            'Add one line per item: its description (a text box opens over the cell), the estimate and the '
            'assessed amount. The totals follow as you type.',
            'Fill in the loss adjustment: depreciation in per cent, salvage and excess; the under-insurance '
            'per cent is worked out from the sum insured and the reinstatement value of the particulars and '
            'is taken off too. The net loss and its text follow.',
            'For a total loss fill in the <b>Loss Adjustment on Total Loss Basis</b>: the total-loss value, '
            'less salvage and excess.']),
         ('Keys', 'keys', [F1,
            ('Delete', 'In the grid: deletes the current line after asking.'),
            ('Enter', 'Ends the edit and moves on.')] + REPORT_KEYS)],
        [(load, f'{kind} report'), (tabs[3], 'Remark tab')])
    page(tabs[3], f'{kind} report: Remark tab', [
        f'The remark that closes a {low} report.'],
        [('How to use it', 'list', [
            'Write the remark; it is stored with the report\'s Save and printed after the assessment.']),
         ('Keys', 'keys', [F1,
            ('F2', 'In the remark: the zoom editor, with the remarks of earlier reports of this kind.')] + REPORT_KEYS)],
        [(load, f'{kind} report'), (2, 'Survey Bill tab')])

# ---------------------------------------------------------------- valuation letters
page(145, 'Motor valuation letter', [
    'A letter that values a vehicle item by item for its addressee: the opening paragraph, the items under '
    'their groups with their values, the closing paragraph and the total valuation. Open a new one with '
    '<b>Motor Valuation</b> on the <a href="66557.html">Survey Report tab</a>, or a saved one from the '
    '<a href="213.html">Open Survey Report</a> window.'],
    [('How to write a valuation letter', 'list', [
        'A new letter is laid out from the format of the <a href="76.html">Change Format</a> tab: its items '
        'under their groups and the default opening and closing paragraphs.',
        'Fill in the report number, the date, the addressee (<b>To,</b> and the address), <b>For,</b> and the subject.',
        'Type each item\'s description and value in the grid; the <b>Total Valuation</b> follows.',
        'Save (Ctrl+S) and print (Ctrl+P). A letter not saved yet is not printed.']),
     ('Keys', 'keys', [F1, ('Enter', 'In the grid: ends the edit and moves on.')] + REPORT_KEYS)],
    [(76, 'Change Format tab'), (220, 'Group Master'), (66557, 'Survey Report tab')])

page(76, 'Motor valuation letter: Change Format tab', [
    'The format every new motor valuation letter is laid out from: the items under their groups and the '
    'default opening and closing paragraphs. A letter already written keeps its own items.'],
    [('How to use it', 'list', [
        '<b>Add New Row</b> adds an item; choose its group under <b>Under Group</b> (the groups of '
        '<a href="220.html">Group Master</a>) and type its description.',
        '<b>Delete Row</b> deletes the current item after asking.',
        'Write the default opening and closing paragraphs in the boxes below the grid.']),
     ('Keys', 'keys', [F1, ('Enter', 'In the grid: ends the edit and moves on.')])],
    [(145, 'Motor valuation letter'), (220, 'Group Master')])

page(225, 'Machine Valuation', [
    'A letter that values items of machinery for its addressee: the number and date, the addressee and the '
    'party the valuation is made for, an instruction text, the items with quantity and amount, the total '
    'valuation and a remark. Open a new one with <b>Machinary Valuation</b> on the '
    '<a href="66557.html">Survey Report tab</a>, or a saved one from the <a href="213.html">Open Survey Report</a> window.'],
    [('How to write it', 'list', [
        'Fill in the report number, the date, <b>To</b> with its two address lines and <b>For</b> with its address.',
        'Write the instruction; F2 in it offers the instructions of earlier letters.',
        'Type one item per line: its description (a text box opens over the cell), quantity and amount. '
        'The <b>Total Valuation</b> follows. <b>Delete Row</b> deletes the current line after asking.',
        'Write the remark, then save (Ctrl+S) and print (Ctrl+P). A letter not saved yet is not printed.']),
     ('Keys', 'keys', [F1, ('F2', 'In the instruction or the remark: the zoom editor.'),
        ('Enter', 'In the grid: ends the edit and moves on.')] + REPORT_KEYS)],
    [(145, 'Motor valuation letter'), (66557, 'Survey Report tab')])

# ---------------------------------------------------------------- letters and office windows
page(226, 'Letter Pad', [
    'A free letter on the firm\'s letterhead: the reference, the date, the addressee, the subject and the '
    'letter itself. Open a new one with <b>Letter Pad</b> on the <a href="66557.html">Survey Report tab</a>, or a '
    'saved one from the <a href="213.html">Open Survey Report</a> window (Letter Pad).'],
    [('How to write a letter', 'list', [
        'Fill in the reference number, the date and the addressee: name, address lines, city and state, '
        'and the person it is for (<b>Atn:</b>).',
        'Choose how it is sent (<b>Through :</b>, for instance Thro\' Courier) and any mark such as CONFIDENTIAL.',
        'Write the subject and the letter. <b>Stock letter</b> puts in a standard letter to start from.',
        'Save (Ctrl+S), then print (Ctrl+P) on the letterhead of <a href="209.html">Report Header Footer</a>. '
        'A letter never saved is not printed ("Save the letter before printing it.").']),
     ('Keys', 'keys', [F1] + RICH[:2] + REPORT_KEYS[:2])],
    [(209, 'Report Header Footer'), (66557, 'Survey Report tab')])

page(227, 'Outstanding Bill Report', [
    'The letter to an insurer\'s office that lists the survey-fee bills it has not paid yet. Open it with '
    '<b>OutStanding Bill</b> on the <a href="66560.html">View tab</a> or the recent pane.'],
    [('How to use it', 'list', [
        'Choose the <b>Insurer</b> and its <b>Office</b>; the letter is addressed to them.',
        'Pick a letter from the list, or press <b>New Letter</b>, and write its opening and closing text.',
        'Print (Ctrl+P): the letter with every unpaid bill of that office. <b>Delete</b> deletes the chosen '
        'letter after asking.']),
     ('Keys', 'keys', [F1] + RICH[:2] + REPORT_KEYS[:2])],
    [(233, 'Receipt Form'), (66560, 'View tab')])

page(228, 'Survey Register', [
    'Prints the register of the survey reports made between two dates, for every insurer or for one insurer '
    'and office. Open it with <b>Survey Registers</b> on the <a href="66560.html">View tab</a>.'],
    [('How to use it', 'list', [
        'Choose the <b>FROM DATE</b> and <b>TO DATE</b>.',
        'Choose <b>All insurers</b>, or one <b>Company Name</b> and, if you like, one <b>Branch/Div. Address</b>.',
        'Press <b>Print</b>: the register opens in the print preview.']),
     ('Keys', 'keys', [F1, ESC, TAB])],
    [(229, 'Register Print'), (66560, 'View tab')])

page(229, 'Register Print', [
    'Prints the register of the reports of a range of dates in the IRDA form (<b>Report option</b>). '
    'No ribbon button opens it in this version.'],
    [('How to use it', 'list', [
        'Choose the range (<b>From</b>, <b>To</b>) and the report option.',
        'Press <b>Print</b>: the register opens in the print preview.']),
     ('Keys', 'keys', [F1, ESC, TAB])],
    [(228, 'Survey Register'), (66560, 'View tab')])

page(230, 'Report Submission Details', [
    'Records when each saved report was handed to the insurer, a note on it and whether it was entered into '
    'the insurer\'s hub system. Open it with <b>Report Submission</b> on the <a href="66561.html">Utility tab</a>, '
    'the recent pane or the print preview.'],
    [('How to use it', 'list', [
        'On the <b>Survey Report List</b> page choose which reports to show (all, outstanding or submitted) and '
        'narrow the list with a search word in the column of <b>Search Reports By</b>.',
        'Double-click a report, or press <b>Open</b>, to show its submission details on the second page.',
        'Tick <b>Submit Report</b>, set the <b>Date of Submision</b>, write the note and tick '
        '<b>Is Hub System report</b> where it applies; press <b>Save</b>.']),
     ('Keys', 'keys', [F1, ('Enter', 'In the list: opens the chosen report\'s details.'), TAB])],
    [(231, 'Reminder'), (66561, 'Utility tab')])

page(231, 'Reminder', [
    'Reminders on saved reports: a date, a subject and a text. The reminders that fall due are shown in the '
    'pop-up at start-up. Open the window with <b>Reminder</b> on the <a href="66561.html">Utility tab</a>.'],
    [('How to use it', 'list', [
        'Choose a report from the list of survey reports.',
        'Press <b>New</b>, set the <b>Reminder Date</b>, write the subject and the text and press <b>Save</b>.',
        'Tick <b>Close The Report</b> when the matter is done; closed reports have a list of their own.',
        '<b>Delete</b> deletes the chosen reminder after asking.']),
     ('Keys', 'keys', [F1, ESC, TAB])],
    [(232, 'Show Reminder'), (66561, 'Utility tab')])

page(232, 'Show Reminder', [
    'The reminders that are due, opened by a click on the pop-up that start-up shows when any are due.'],
    [('How to use it', 'list', [
        'The list shows each due reminder with its report, insurer, insured, date and subject.',
        'Tick a reminder to close it (after a question); <b>Don\'t Show Next Time</b> keeps the pop-up away '
        'until a reminder is due again.']),
     ('Keys', 'keys', [F1, TAB])],
    [(231, 'Reminder')])

page(233, 'Receipt Form', [
    'Records a payment received against the survey-fee bills of one or more saved reports, as a rule one '
    'cheque from an insurer that settles several bills. Open it with <b>Receipt Form</b> on the '
    '<a href="66561.html">Utility tab</a> or <b>Bill receipt</b> in the recent pane.'],
    [('Receipt Form page', 'list', [
        'Find the reports whose bills are not settled in the <b>Survey Report Register</b> list (<b>Search By :</b> '
        'a column, then type a search word) and add them to the selected list.',
        'For each bill line enter the amount received; it may not be more than the bill ("Your Amount Is '
        'Greater Than Bill Amount !"). <b>Remove Row</b> takes a report off the receipt.',
        'Fill in the receipt date, the account name, bank, cheque number and date, TDS and the received '
        'amount; press <b>Save</b>. The reports on the receipt are marked paid.',
        '<b>New</b> starts another receipt; <b>Delete Receipt</b> deletes the receipt shown after asking and '
        'makes its bills outstanding again. Print (Ctrl+P) prints the receipt once saved.']),
     ('Receipt Register page', 'para', [
        'The stored receipts, with a search over any of their columns. Double-click a receipt to bring it back '
        'into the receipt page, where it can be changed and saved again or deleted.']),
     ('Keys', 'keys', [F1, ('Ctrl+S', 'Saves the receipt.'), ('Ctrl+P', 'Prints the receipt.'), TAB])],
    [(227, 'Outstanding Bill Report'), (66561, 'Utility tab')])

# ---------------------------------------------------------------- contents
groups = [
    ('Getting started', [
        (139, 'Main window', 'the ribbon, the program menu, Options and the keys of the main window'),
        (215, 'Recent Survey Reports pane', 'the reports you worked on last'),
        (213, 'Open Survey Report', 'finding and opening a saved report')]),
    ('The ribbon', [
        (66557, 'Survey Report tab', 'open, save, print and close; new reports'),
        (66558, 'Edit tab', 'clipboard, bold, italic, underline, spelling, font and alignment'),
        (66559, 'Master Files tab', 'the lists every report draws from'),
        (66560, 'View tab', 'bills and registers'),
        (66561, 'Utility tab', 'letterhead, settings and the auto-correct library'),
        (66562, 'Window tab', 'arranging the report windows'),
        (66543, 'Help tab', 'these pages and the version')]),
    ('Survey reports', [
        (111, 'Final report', 'the window of a motor final survey report and its Final tab'),
        (64, 'Final report: Assessment tab', 'parts and labour, taxes, add/less values, summary'),
        (65, 'Final report: R/T/N/C Basis tab', 'repair, total, net and cash loss basis'),
        (66, 'Final report: Bill Check tab', 'the repairer\'s final bill checked against the assessment'),
        (191, 'Final report: End Remark and Attach Letter tabs', 'the closing remark and the covering letter'),
        (171, 'Spot report', 'the window of a motor spot survey report and its Spot tab'),
        (16, 'Spot report: Spot Damages tab', 'the damages found at the spot'),
        (57, 'Spot report: End Remark tab', 'the closing remark and the enclosures'),
        (185, 'Spot report: Attach Letter tab', 'the covering letter'),
        (6, 'Theft opinion', 'the opinion on the market value of a stolen vehicle'),
        (71, 'Theft opinion: Continue tab', 'its number, particulars and description'),
        (134, 'Investigation report', 'the window of an investigation report and its report text'),
        (73, 'Investigation report: Details tab', 'the number, heading, particulars and findings'),
        (67, 'Re-inspection report', 'the window of a re-inspection report and its first tab'),
        (68, 'Re-inspection report: Finding of Reinspection tab', 'what was found on each part'),
        (69, 'Re-inspection report: Report Header And Conclusion tab', 'the heading and the conclusion'),
        (27, 'Attach Photos tab', 'the photographs of a report'),
        (2, 'Survey Bill tab', 'the survey fee bill of a report')]),
    ('Miscellaneous, engineering and fire reports', [
        row for kind, load, active, tabs in MISC_KINDS for row in (
            [(load, f'{kind} report', ('the window of an ' if kind[0] in 'AEIOU' else 'the window of a ') + f'{kind.lower()} report' + ('' if tabs[0] != load else ' and its first tab'))]
            + ([(active, f'{kind} report: the window', 'while you work in it')] if active != load else [])
            + ([(tabs[0], f'{kind} report: {kind} tab', 'the heading, number and details')] if tabs[0] not in (load, 122) else [])
            + [(tabs[1], f'{kind} report: Continue Sheet 2 tab', 'the account of the loss under headings'),
               (tabs[2], f'{kind} report: Assessment tab', 'the loss and its adjustment'),
               (tabs[3], f'{kind} report: Remark tab', 'the closing remark')])]),
    ('Valuation letters', [
        (145, 'Motor valuation letter', 'a vehicle valued item by item'),
        (76, 'Motor valuation letter: Change Format tab', 'the format new letters are laid out from'),
        (225, 'Machine Valuation', 'items of machinery valued for an addressee')]),
    ('Letters and office registers', [
        (226, 'Letter Pad', 'a free letter on the letterhead'),
        (227, 'Outstanding Bill Report', 'the letter of the unpaid bills of an office'),
        (233, 'Receipt Form', 'payments received against the fee bills, and their register'),
        (230, 'Report Submission Details', 'when each report was handed in'),
        (231, 'Reminder', 'reminders on reports'),
        (232, 'Show Reminder', 'the reminders that are due'),
        (228, 'Survey Register', 'the register of the reports of a period'),
        (229, 'Register Print', 'the IRDA register of a range of dates')]),
    ('Master files', [
        (133, 'Company Address Master: Company Master', 'the insurance companies'),
        (13, 'Company Address Master: DIV / Branch Address', 'the offices of each company'),
        (201, 'Repairer [Place of Survey] Master', 'garages and repairers'),
        (202, 'Make Model', 'vehicle makes and models'),
        (203, 'Spot Heading Master', 'spot survey headings and sentences'),
        (204, 'Misc/ Eng/ Fire Heading', 'headings of non-motor reports'),
        (205, 'Add Edit Remark Master', 'standard remarks'),
        (206, 'Part Labour Shedule', 'parts, labour and their rates'),
        (207, 'Assessment Remark Master', 'remarks and damages of the assessment'),
        (208, 'Policy Heading', 'the report headings of each kind of survey'),
        (220, 'Group Master', 'groups of the valuation reports'),
        (221, 'Assessment group', 'groups of the motor assessment'),
        (222, 'Surveyor Master', 'the firm\'s surveyors'),
        (223, 'List Master', 'entries of a drop-down list')]),
    ('Settings and the letterhead', [
        (209, 'Report Header Footer', 'the firm\'s letterhead on reports and bills'),
        (210, 'Settings Option', 'auto-save, auto-correct, spelling and print fonts'),
        (211, 'Auto-Correct Library', 'words replaced as you type'),
        (216, 'Spot Final Fields Setting', 'the first page of final and spot reports')]),
    ('Writing text', [
        (218, 'Zoom editor', 'a large window for a long text (F2)'),
        (217, 'Default library', 'the standard text of a box (F5)'),
        (219, 'Confirmation Alert Message', 'questions before a step that cannot be undone')]),
    ('The program', [
        (212, 'About', 'name and version'),
        (214, 'Internet Browser', 'web pages inside the program'),
        (224, 'Customize', 'the commands the ribbon can hold')]),
]
out = ['<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>VESK Help</title>\n'
       '<link rel="stylesheet" type="text/css" href="help.css">\n</head>\n<body>\n'
       '<h1>VESK Help: Contents</h1>\n'
       '<p>VESK writes survey reports and loss assessments for insurance surveyors. Press <b>F1</b> in any window '
       'to open the page of that window; press it over a ribbon command to read about the command.</p>\n'
       '<p>Before your first report, fill in the letterhead (<a href="209.html">Report Header Footer</a>), the '
       'insurance companies and their offices (<a href="133.html">Company Address Master</a>) and the vehicle '
       'makes and models (<a href="202.html">Make Model</a>).</p>\n']
for heading, rows in groups:
    out.append(f'<h2>{esc(heading)}</h2>\n<ul class="contents">\n')
    for n, t, d in rows:
        out.append(f'<li><a href="{n}.html">{esc(t)}</a> &ndash; {esc(d)}</li>\n')
    out.append('</ul>\n')
out.append('<h2>Keys in every window</h2>\n<table class="keys" width="100%" cellspacing="0" cellpadding="4">\n'
           '<tr><td class="name">F1</td><td>The help page of the window.</td></tr>\n'
           '<tr><td class="name">Esc</td><td>Closes a window that has its own buttons (a master file, the settings).</td></tr>\n'
           '<tr><td class="name">Tab, Shift+Tab</td><td>Next and previous field.</td></tr>\n'
           '<tr><td class="name">F2, F5</td><td>In a text box: the <a href="218.html">zoom editor</a> and the '
           '<a href="217.html">default library</a>.</td></tr>\n</table>\n</body>\n</html>\n')
with open(os.path.join(OUT, 'index.html'), 'w', encoding='utf-8') as f:
    f.write(''.join(out))
