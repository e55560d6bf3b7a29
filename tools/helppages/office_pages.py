"""The help pages of the main window, the ribbon's tabs, the masters, settings and program windows."""
from helppage import *


def write():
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
            (1076, 'OutStanding Bill', 'The letter of the survey fee bills an office has not paid yet: '
             '<a href="227.html">Outstanding Bill Report</a>.'),
            (1077, 'Survey Registers', 'The register of the surveys of a period: <a href="228.html">Survey Register</a>.')])],
        [(139, 'Main window')])

    page(66561, 'Utility tab', [
        'The firm\'s letterhead, settings and the tools around the reports.'],
        [('Utility', 'cmds', [
            (1082, 'Report Header Footer', 'The letterhead printed on every report: '
             '<a href="209.html">Report Header Footer</a>.'),
            (1083, 'Reminder', 'Reminders on reports: <a href="231.html">Reminder</a>; reminders that fall due are shown '
             'in a notice when the program starts (<a href="232.html">Show Reminder</a>).'),
            (1111, 'Import Report', 'Adds a report exported by another installation: <a href="236.html">Import Report</a>.'),
            (1112, 'Export Report', 'Exports the active report to a transfer file, where its window offers it.'),
            (1690, 'Database Backup', 'A copy of the database in a folder you choose: <a href="234.html">Database Backup</a>.'),
            (1691, 'Report Submission', 'When each report was handed to the insurer: '
             '<a href="230.html">Report Submission Details</a>.'),
            (1695, 'Receipt Form', 'Payments received against the fee bills: <a href="233.html">Receipt Form</a>.'),
            (1075, 'Auto Correction Library', 'Words that are replaced as you type: '
             '<a href="211.html">Auto-Correct Library</a>.'),
            (1523, 'Settings', 'Auto-save, auto-correct, spelling and the print fonts: <a href="210.html">Settings Option</a>.'),
            (1524, 'Data Conversion', 'Reading the reports of another database file: <a href="235.html">Data Conversion</a>.')])],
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
        'A question before a step, or what a report\'s save found worth a second look (the save is already '
        'done). Read the text and answer.'],
        [('Buttons', 'fields', [('OK', 'Goes ahead; after a save, closes the message.'),
                                ('Cancel', 'Does not take the step asked about. After a save the report stays saved '
                                 'as it is: correct what the message names and save again.')]),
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
