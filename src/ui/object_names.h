/*
 * Gives windows and controls compile-time constants that hold their Qt object names. A window sets
 * its own name from here, as MoveRebarsWindow does with kMoveRebarsWindow, and a lookup through
 * the same constant then follows any change of the value. The strings are matched whole and with
 * their case. They need not be unique across the program: "Edit1" is the mesh size box here and
 * also a box of the Move Rebars window, so a search has to start from the right window.
 */
#pragma once
// The object names of the windows and controls that code and tests look up
// or run by name, in one place so a misspelt name fails to compile. The
// values are the controls' own names, kept so tests and scripts find them.

namespace nuv::names {

// Windows.
inline constexpr char kMainWindow[] = "Form1";
inline constexpr char kTypicalSectionWindow[] = "Form2";
inline constexpr char kAnalysisWindow[] = "Form3";
inline constexpr char kMaterialWindow[] = "Form4";
inline constexpr char kDisplaySettingWindow[] = "Form5";
inline constexpr char kRebarDiameterWindow[] = "Form6";
inline constexpr char kMoveRebarsWindow[] = "Form7";
inline constexpr char kGeneralSettingWindow[] = "Form8";
inline constexpr char kLoadWindow[] = "Form9";
inline constexpr char kPrinterSettingWindow[] = "Form10";
inline constexpr char kLineRebarsWindow[] = "Form11";
inline constexpr char kAboutWindow[] = "Form12";
inline constexpr char kSteelSectionWindow[] = "Form13";
inline constexpr char kExportDataWindow[] = "Form14";
inline constexpr char kSplashWindow[] = "Form15";
inline constexpr char kMomentCurvatureWindow[] = "Form16";
inline constexpr char kPmmSurfaceWindow[] = "Form17";
inline constexpr char kCompositeSectionWindow[] = "Form18";
// The list goes from "Form18" to "Form20". The digits are part of a name, so code must not compute
// a window's name by counting.
inline constexpr char kOpeningWindow[] = "Form20";
inline constexpr char kOpenSeesWindow[] = "Form21";
inline constexpr char kMeshTypeWindow[] = "Form22";
inline constexpr char kMeshMaterialWindow[] = "Form23";

// Parts of the main window.
inline constexpr char kCommandPanel[] = "Panel1";
inline constexpr char kCommandTabs[] = "PageControl1";
inline constexpr char kToolBar[] = "ToolBar1";
// A PanelStatusBar given this name calls its panels "StatusBar1Panel0", "StatusBar1Panel1" and so
// on, so changing the value changes those names too.
inline constexpr char kModeStatusBar[] = "StatusBar1";
inline constexpr char kPointerStatusBar[] = "StatusBar2";

// Panel buttons: "Section" tab.
inline constexpr char kBuildTypicalButton[] = "SpeedButton1";
// The digits follow neither the tab nor the order of this list: on this one tab the steel button
// is 4 and the opening button is 20.
inline constexpr char kBuildSteelButton[] = "SpeedButton4";
inline constexpr char kBuildOpeningButton[] = "SpeedButton20";
inline constexpr char kAnalysisButton[] = "SpeedButton2";
// The mesh command has a name for each place that offers it: "SpeedButton3" here, "ToolButton20"
// for the tool button and "UserDefineSection1" for the menu item. They are separate objects, so
// finding or disabling one does not touch the others.
inline constexpr char kMeshButton[] = "SpeedButton3";
// Shown while a mesh runs, with its Cancel button.
inline constexpr char kMeshProgressDialog[] = "MeshProgress";
inline constexpr char kDeleteSectionButton[] = "SpeedButton5";
inline constexpr char kDeleteMeshButton[] = "SpeedButton6";
inline constexpr char kDeleteSteelButton[] = "SpeedButton7";
// "Rebar" tab.
inline constexpr char kSelectRebarsButton[] = "SpeedButton8";
inline constexpr char kAssignRebarButton[] = "SpeedButton9";
inline constexpr char kDeleteRebarsButton[] = "SpeedButton10";
inline constexpr char kAddRebarButton[] = "SpeedButton11";
// Takes 16, while 12 to 15 belong to the align and move buttons below. Sorting the list by number
// would separate the two add buttons.
inline constexpr char kAddLineRebarsButton[] = "SpeedButton16";
inline constexpr char kAlignXButton[] = "SpeedButton12";
inline constexpr char kAlignYButton[] = "SpeedButton13";
inline constexpr char kAlignDirButton[] = "SpeedButton14";
inline constexpr char kMoveRebarsButton[] = "SpeedButton15";
// "CAD" tab.
inline constexpr char kImportCadButton[] = "SpeedButton17";
inline constexpr char kImportDxfButton[] = "SpeedButton18";
inline constexpr char kExportDxfButton[] = "SpeedButton19";
// "Mesh" tab.
inline constexpr char kSelectMeshesButton[] = "SpeedButton21";
inline constexpr char kAssignMeshTypeButton[] = "SpeedButton22";
inline constexpr char kAssignMeshMaterialButton[] = "SpeedButton23";

// Boxes of the panel.
inline constexpr char kConcreteGradeList[] = "ComboBox2";
inline constexpr char kCoverGradeList[] = "ComboBox4";
inline constexpr char kRebarGradeList[] = "ComboBox3";
inline constexpr char kSteelGradeList[] = "ComboBox1";
inline constexpr char kMeshSizeBox[] = "Edit1";
inline constexpr char kConformingMeshBox[] = "ConformingMesh";
// "Edit2" to "Edit6" are the area and ratio boxes. The opening and Move Rebars windows reuse
// several of these names for boxes of their own.
inline constexpr char kSectionAreaBox[] = "Edit2";
inline constexpr char kRebarAreaBox[] = "Edit3";
inline constexpr char kRebarRatioBox[] = "Edit4";
inline constexpr char kSteelAreaBox[] = "Edit5";
inline constexpr char kSteelRatioBox[] = "Edit6";

// Tool buttons.
inline constexpr char kNewSectionTool[] = "ToolButton1";
inline constexpr char kOpenSectionTool[] = "ToolButton2";
inline constexpr char kSaveSectionTool[] = "ToolButton3";
// This tool and the composite one below have no matching panel button or menu item in the list.
inline constexpr char kXtractTool[] = "ToolButton41";
inline constexpr char kBuildCompositeTool[] = "ToolButton42";
inline constexpr char kGeneralSettingTool[] = "ToolButton6";
inline constexpr char kMaterialTool[] = "ToolButton17";
inline constexpr char kPrinterSettingTool[] = "ToolButton12";
inline constexpr char kMoveViewTool[] = "ToolButton16";
inline constexpr char kZoomFitTool[] = "ToolButton7";
inline constexpr char kZoomInTool[] = "ToolButton9";
inline constexpr char kZoomOutTool[] = "ToolButton10";
inline constexpr char kRedrawTool[] = "ToolButton11";
inline constexpr char kDisplaySettingTool[] = "ToolButton15";
inline constexpr char kBuildTypicalTool[] = "ToolButton13";
inline constexpr char kBuildSteelTool[] = "ToolButton24";
inline constexpr char kMeshTool[] = "ToolButton20";
inline constexpr char kBuildOpeningTool[] = "ToolButton43";
inline constexpr char kDeleteSectionTool[] = "ToolButton18";
inline constexpr char kDeleteSteelTool[] = "ToolButton21";
inline constexpr char kDeleteMeshTool[] = "ToolButton23";
inline constexpr char kCadGroupAlignDirTool[] = "ToolButton14";  // the CAD group's copy of kAlignDirTool
inline constexpr char kExportDxfTool[] = "ToolButton37";
inline constexpr char kImportDxfTool[] = "ToolButton38";
inline constexpr char kOpenSeesTool[] = "ToolButton44";
inline constexpr char kAnalysisTool[] = "ToolButton25";
inline constexpr char kMomentCurvatureTool[] = "ToolButton39";
inline constexpr char kPmmSurfaceTool[] = "ToolButton40";
inline constexpr char kLoadTool[] = "ToolButton8";
inline constexpr char kExportDataTool[] = "ToolButton34";
inline constexpr char kSelectRebarsTool[] = "ToolButton33";
inline constexpr char kAddRebarTool[] = "ToolButton27";
inline constexpr char kAddLineRebarsTool[] = "ToolButton36";
inline constexpr char kAssignRebarTool[] = "ToolButton31";
inline constexpr char kDeleteRebarsTool[] = "ToolButton32";
inline constexpr char kMoveRebarsTool[] = "ToolButton35";
inline constexpr char kAlignXTool[] = "ToolButton29";
inline constexpr char kAlignYTool[] = "ToolButton30";
// A lookup by this name finds one of two buttons. kCadGroupAlignDirTool is a separate object with
// its own enabled state.
inline constexpr char kAlignDirTool[] = "ToolButton28";

// Menu items.
inline constexpr char kNewSectionItem[] = "NewSection1";
inline constexpr char kOpenSectionItem[] = "OpenSection1";
// The value reads "Close1" although the constant is for saving; closing is "Close2" on the next
// line. Swapping them would still compile and run the wrong command.
inline constexpr char kSaveSectionItem[] = "Close1";
inline constexpr char kCloseItem[] = "Close2";
inline constexpr char kMaterialItem[] = "SteelMaterial1";
inline constexpr char kDisplaySettingItem[] = "Setting1";
inline constexpr char kGeneralSettingItem[] = "GeneralSetting1";
inline constexpr char kPrinterSettingItem[] = "PrinterSetting1";
// The value starts with a lower-case y, and a lookup has to match it letter for letter.
inline constexpr char kBuildTypicalItem[] = "ypicalSection1";
inline constexpr char kBuildSteelItem[] = "BuildSteelSection1";
inline constexpr char kBuildOpeningItem[] = "BuildSectionOpening1";
inline constexpr char kMeshItem[] = "UserDefineSection1";
inline constexpr char kDeleteSectionItem[] = "DeleteAllSection1";
inline constexpr char kDeleteMeshItem[] = "DeleteAllMesh1";
inline constexpr char kDeleteSteelItem[] = "DeleteSteelSection1";
inline constexpr char kSelectFibersItem[] = "SelectFibers1";
inline constexpr char kAssignPropertiesItem[] = "AssignRebarProperties1";
inline constexpr char kAddRebarItem[] = "AddRebar1";
// Singular here, while the panel and tool constants for the same command say kAddLineRebars.
inline constexpr char kAddLineRebarItem[] = "AddAlongLineRebar1";
inline constexpr char kDeleteRebarsItem[] = "DeleteSelectedRebars1";
inline constexpr char kMoveRebarsItem[] = "MoveReplicateRebars1";
inline constexpr char kAlignXItem[] = "AligningRebarsalongX1";
inline constexpr char kAlignYItem[] = "AligningRebarsalongY1";
inline constexpr char kAlignDirItem[] = "AligningRebarsAlongDir1";
inline constexpr char kImportCadItem[] = "ImportCAD1";
inline constexpr char kImportDxfItem[] = "ImportDXF1";
inline constexpr char kExportDxfItem[] = "ExportDXF1";
inline constexpr char kAnalysisItem[] = "PMCurveAnalysis1";
inline constexpr char kImportLoadingItem[] = "ImportLoading1";
inline constexpr char kShowTableItem[] = "ExportData1";
inline constexpr char kAboutItem[] = "AboutNUVSection1";
inline constexpr char kHelpItem[] = "Help2";
// Undo and redo have menu items in this list and no panel or tool buttons.
inline constexpr char kUndoItem[] = "Undo1";
inline constexpr char kRedoItem[] = "Redo1";
// File > "Recent Sections": one item per file, newest first.
inline constexpr char kRecentSectionsMenu[] = "RecentSections1";

// Controls of the Export Data window.
inline constexpr char kTableTree[] = "TableTree";
inline constexpr char kTableGrid[] = "TableGrid";
inline constexpr char kTableInformation[] = "Information";
inline constexpr char kShowTableButton[] = "ShowTable";
inline constexpr char kExportCsvButton[] = "ExportCsvFile";
inline constexpr char kExportAllTablesButton[] = "ExportAllTables";
inline constexpr char kExportSelectedTableButton[] = "ExportSelectedTable";
// The button and the item for the same export have different names, so a search by name can tell
// them apart.
inline constexpr char kExportAllTablesItem[] = "ExportAllTablesItem";
// The value is not the button's name plus "Item": it is "ExportSelectedItem", without "Table", so
// it cannot be built from kExportSelectedTableButton.
inline constexpr char kExportSelectedTableItem[] = "ExportSelectedItem";

// Controls of the About window.
inline constexpr char kAboutCloseButton[] = "Button1";

}  // namespace nuv::names
