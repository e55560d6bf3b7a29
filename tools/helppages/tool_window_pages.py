"""The help pages of the windows that tools and reports open: backup, data conversion, imports,
photographs, the print preview, the loss-format designer and Find and Replace."""
from helppage import *

CLOSE = ('Esc', 'Closes the window.')
FEE_BILL_FORMATS = ('A fee bill in <b>Format 1</b> (<b>Classic 1</b>) lists its lines, the amount in words, the '
                    'travelling, halting and other expenses and then the signature. <b>Format 3</b> '
                    '(<b>Classic 3</b>) signs under the amount in words and lists the expenses after the signature, '
                    'with the letterhead\'s left and right blocks each in its own half.')


def write():
    page(234, 'Database Backup', [
        'Copies the program\'s database into <b>VireRavaBackup.mdb</b> in a folder you choose, while the program '
        'runs. Open it with <b>Database Backup</b> on the <a href="66561.html">Utility tab</a>.'],
        [('How to make a backup', 'list', [
            'Press <b>Browse...</b> and choose the folder for the backup, for instance a USB stick; the path shows in '
            '<b>Backup Path :</b> and is kept for the next time.',
            'Press <b>Ok</b>. The copy is checked before it takes the place of an earlier backup in that folder, so a '
            'failed backup leaves the earlier one as it was.',
            'Put a backup back only with the program closed (see the README\'s restore steps).']),
         ('Keys', 'keys', [F1, CLOSE, TAB, ALTLETTER])],
        [(66561, 'Utility tab'), (235, 'Data Conversion')])

    page(235, 'Data Conversion', [
        'Connects the program to another database file of this program, for instance a backup or an earlier year\'s '
        'file, so that its reports can be opened for reading and exported, and back to the program\'s own file. '
        'Open it with <b>Data Conversion</b> on the <a href="66561.html">Utility tab</a>.'],
        [('How to use it', 'list', [
            'Close every report window first: the switch is refused while windows are open.',
            'Press <b>Browse</b> and choose the file, then <b>Connect to this database</b>. The ribbon then offers only '
            'the commands that read: opening, printing and exporting reports.',
            'A report opened from the other file cannot be changed.',
            'Press <b>Connect to original database</b> to go back to the program\'s own file.']),
         ('Keys', 'keys', [F1, CLOSE, TAB, ALTLETTER])],
        [(66561, 'Utility tab'), (236, 'Import Report')])

    page(236, 'Import Report', [
        'Adds a report exported by another installation of the program (a transfer file), or puts it in the place '
        'of a report of the same kind here. Open it with <b>Import Report</b> on the <a href="66561.html">Utility '
        'tab</a> and choose the file.'],
        [('How to import a report', 'list', [
            'The window shows the imported record and, where this installation already holds the report it was '
            'exported from, that report.',
            'Choose the insurer, its office, the make and the model here where they were not found by name.',
            'To replace a report of this installation, choose it under <b>Select Which Report Against Update This '
            'Record</b>.',
            'Press <b>Save Report</b>. The report and its photographs are copied in one step: a file that cannot be '
            'read whole is refused with nothing copied. Tick <b>To Open This Report Click here.</b> to open it after.']),
         ('Keys', 'keys', [F1, CLOSE, TAB])],
        [(66561, 'Utility tab'), (213, 'Open Survey Report')])

    page(237, 'Import Estimate Editor', [
        'Reads a repairer\'s estimate (text, PDF, .xls or .csv), splits it into part and labour lines and takes them '
        'into the assessment of a final report. It opens from the final report\'s Assessment tab.'],
        [('How to use it', 'list', [
            'Open the estimate file and choose its <b>File Format</b>; the editor shows the text or the sheet.',
            'Split the lines into the part grid and the labour grid; check and correct their cells.',
            'Copy and paste work on the grid you clicked last (Ctrl+C, Ctrl+V).',
            'Take the lines over into the assessment; they are stored with it in one step.']),
         ('Keys', 'keys', [F1, ('Ctrl+C, Ctrl+V', 'Copy and paste in the grid clicked last.'), TAB])],
        [(64, 'Final report: Assessment tab')])

    page(238, 'Import Previous Report Data', [
        'Finds an earlier spot report and copies the damage lines you tick into the Spot Damages tab of the report '
        'you are writing. It opens with <b>Import Previous report</b> on the <a href="16.html">Spot Damages tab</a>.'],
        [('How to use it', 'list', [
            'Search the spot reports by the column of <b>Search Record By</b>; <b>Goto Top</b> and <b>Goto Last</b> '
            'move through the list.',
            'Tick the lines to copy, or <b>Select All</b>, and press <b>Import Data</b>.',
            'Nothing is stored here: the report\'s next save stores the lines copied.']),
         ('Keys', 'keys', [F1, CLOSE, TAB])],
        [(16, 'Spot report: Spot Damages tab')])

    page(239, 'Assessment window', [
        'The assessment of a saved final report in a window of its own, with more room for its lines. It opens from '
        'the final report\'s <a href="64.html">Assessment tab</a>.'],
        [('How to use it', 'list', [
            'Type the lines as on the Assessment tab; each line is stored as soon as you leave its cell.',
            'Close the window to go back to the report; the Assessment tab then shows the lines.']),
         ('Keys', 'keys', [F1, ('Enter, Tab', 'End the edit of a cell and move to the next cell of the line.')])],
        [(64, 'Final report: Assessment tab')])

    page(240, 'Total loss format design', [
        'Designs the loss formats (repair, total loss, net of salvage, cash loss) that a final report\'s '
        '<a href="65.html">R/T/N/C Basis tab</a> offers.'],
        [('How to use it', 'list', [
            'On <b>Loss Group master</b> choose a format, or press <b>New</b> for another.',
            'On <b>Loss Master</b> write its lines: the left description, the sign (+, -, T for a total, GT for the '
            'grand total), the link field a line takes its value from and a percentage where it is one.',
            'Press <b>Save</b>; nothing is stored before. <b>Delete</b> deletes on the page shown after asking.']),
         ('Keys', 'keys', [F1, TAB])],
        [(65, 'Final report: R/T/N/C Basis tab')])

    page(241, 'Photo Browser', [
        'Adds photographs from any folder to the report. It opens from the <a href="27.html">Attach Photos tab</a>.'],
        [('How to add photographs', 'list', [
            'Type or choose the folder (<b>Folder...</b>) and press Enter to list it; a click in the path box selects '
            'the whole path, so a folder typed replaces it.',
            'Tick the photographs to add, or <b>Select All</b>, and press <b>Add</b>. A picture too large to open is '
            'refused with its name and the limit.']),
         ('Keys', 'keys', [F1, ('Enter', 'In the path box: lists the folder.'), CLOSE, TAB])],
        [(27, 'Attach Photos tab'), (242, 'Photo Compare')])

    page(242, 'Photo Compare', [
        'Shows a photograph already in the report\'s folder beside one of the same name being added.'],
        [('How to use it', 'list', [
            '<b>Overwrite</b> puts the new picture in the place of the old one, <b>Add</b> keeps both (the new one '
            'under another name), <b>Cancel</b> adds nothing.']),
         ('Keys', 'keys', [F1, ('Esc', 'Closes the window: nothing is added.'), TAB])],
        [(241, 'Photo Browser')])

    page(243, 'Photo Preview', [
        'A photograph of the report as large as the window holds it, its proportions kept.'],
        [('Keys', 'keys', [F1, CLOSE])],
        [(27, 'Attach Photos tab')])

    page(244, 'Photo Rotate', [
        'Turns a photograph of the report a quarter at a time.'],
        [('How to use it', 'list', [
            '<b>Rotate Left</b> and <b>Rotate Right</b> turn the picture; <b>Save</b> writes it into its file.',
            '<b>Close</b> without saving leaves the file as it was.']),
         ('Keys', 'keys', [F1, CLOSE, ALTLETTER])],
        [(27, 'Attach Photos tab')])

    page(245, 'Print Preview', [
        'Shows a printout before it goes to the printer: a report, a bill check, a fee bill, a letter or a '
        'register. It opens when you print (Ctrl+P).'],
        [('How to use it', 'list', [
            'Choose the layout in <b>Select Report Format :</b> or <b>Report Format</b>; <b>Set Default Print '
            'Format</b> keeps it for the next printout of that kind.',
            FEE_BILL_FORMATS,
            'Move through the pages, zoom, print, set up the page, or export the printout to PDF or RTF.']),
         ('Keys', 'keys', [F1, CLOSE])],
        [(66557, 'Survey Report tab')])

    page(247, 'Print Preview of a motor report', [
        'Shows the printouts of a motor report before they go to the printer: the report, the bill check, the fee '
        'bill and the covering letter, each on a page of its own. It opens when you print (Ctrl+P) a final or a '
        'spot report.'],
        [('How to use it', 'list', [
            'Choose a page, then its layout in <b>Report Format</b>; <b>Set Default Print Format</b> keeps it for the '
            'next printout of that kind.',
            FEE_BILL_FORMATS,
            'Move through the pages, zoom, print, set up the page, or export the printout to PDF or RTF.']),
         ('Keys', 'keys', [F1, CLOSE])],
        [(111, 'Final report'), (171, 'Spot report'), (245, 'Print Preview')])

    page(246, 'Find and Replace', [
        'Finds a word in a text box and replaces it. It opens from the <a href="66558.html">Edit tab</a>.'],
        [('How to use it', 'list', [
            'Type what to find and what to put in its place; letter case does not matter. Tick <b>Match whole word '
            'only</b> to skip the word inside longer words.',
            '<b>Find Next</b> selects the next place, <b>Replace</b> replaces it, <b>Replace All</b> replaces every '
            'place.']),
         ('Keys', 'keys', [F1, CLOSE, ALTLETTER])],
        [(66558, 'Edit tab')])
