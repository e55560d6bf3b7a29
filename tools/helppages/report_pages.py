"""The help pages of the report windows and their tabs."""
from helppage import *

# One window serves the three kinds; each kind names its own topics: the window as it opens and as it
# is made active, and one per tab (the first tab of a miscellaneous report shares the engineering page).
MISC_KINDS = [
    # kind, window at load, window on activation, tabs 0 to 3
    ('Miscellaneous', 144, 95, (122, 82, 83, 84)),
    ('Engineering', 122, 122, (9, 78, 79, 80)),
    ('Fire', 125, 30, (125, 86, 87, 88)),
]


def write():
    # ---------------------------------------------------------------- motor report window and its tabs
    REPORT_SEE = [(111, 'Final report'), (171, 'Spot report'), (66557, 'Survey Report tab')]

    PARTICULARS_KEYS = [
        ('F2', 'In a row that takes its value from a master (insurer, office, make, model, place of survey, a list): '
         'opens that master, so that you can add the entry you need; the row\'s list is read again. A make or model '
         'typed that is not in the row\'s list is refused: pick it from the list, or add it with F2.'),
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
        [('The Reinspection Report tab', 'para', ['The first tab holds the particulars grid: insurer and office, policy, insured, vehicle, the final survey and the re-inspection itself, grouped under headings. Type the value in the right-hand column.']), ('How to write a re-inspection report', 'list', ["Choose the insurer and its office, the insured and the other particulars. A report handed over from a final report comes with the final report's particulars, spare parts and fee bill filled in.", 'Save (Ctrl+S). The report gets its number when it is first saved; a report without the insured\'s name or address is not saved ("Please select Insured name and address then click save button ").', 'Note what was found on each part on the <a href="68.html">Finding of Reinspection</a> tab and write the heading and the conclusion on the <a href="69.html">Report Header And Conclusion</a> tab.', 'Make out the <a href="2.html">Survey Bill</a> and add the <a href="27.html">photographs</a>.', 'Print (Ctrl+P). A report not saved yet is not printed: save it first.']), ('Keys in the particulars grid', 'keys', [('F1', 'Opens this page.'), ('F2', "In a row that takes its value from a master (insurer, office, make, model, surveyor, a list): opens that master, so that you can add the entry you need; the row's list is read again. A make or model typed that is not in the row's list is refused: pick it from the list, or add it with F2."), ('Enter', 'Ends the edit and moves to the value of the next row, past a heading row.'), ('Ctrl+S', "Saves the report (the ribbon's Save)."), ('Ctrl+P', 'Prints the report: the print preview opens on the page of the tab you are on.')])],
        [(111, 'Final report'), (68, 'Finding of Reinspection tab'), (66557, 'Survey Report tab')])

    page(68, 'Re-inspection report: Finding of Reinspection tab', ["One line per part of the claim: the part, whether it was found replaced, whether its salvage is available, and a remark. A report handed over from a final report brings the final report's spare parts in; add further lines at the end of the grid."],
        [('How to use it', 'list', ['On a report not saved yet, the first click into the findings reminds you to save it ("Please Save first Reinspection Report"); the findings typed are stored with its first save (Ctrl+S).', 'Type the part and the finding; on a saved report a line is stored as soon as you press Enter or tick <b>Part Replaced</b> or <b>Salvage Available</b>. A part takes at most 50 characters.', '<b>Delete</b> deletes the current line.']), ('Keys', 'keys', [('F1', 'Opens this page.'), ('Enter', 'Stores the line and moves on.'), ('Delete', 'Deletes the current line.'), ('Ctrl+S', "Saves the report (the ribbon's Save)."), ('Ctrl+P', 'Prints the report: the print preview opens on the page of the tab you are on.')])],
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
            '<b>Import Previous report</b> copies the damage lines of an earlier spot report: '
            '<a href="238.html">Import Previous Report Data</a>.',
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
            'never lowered: a fee raised by a figure typed in error stays when the figure is corrected, so type the '
            'fee again; on a spot report an empty fee becomes 500.',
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
                'assessed amount. The totals follow as you type; the assessed total, in whole rupees, is the '
                'Survey Bill\'s <b>Assessed Amount</b>, from which the professional fee follows the fee scale '
                'whenever the total changes (a fee you type stays until then).',
                'Fill in the loss adjustment: depreciation in per cent, salvage and excess; the under-insurance '
                'per cent is worked out from the sum insured and the reinstatement value of the particulars once '
                'they are saved, and is taken off too. A per cent you type stays until those values change. The '
                'net loss and its text follow.',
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
