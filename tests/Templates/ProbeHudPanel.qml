ProbeScreen { row: 6; view: "PanelView"; priority: "Hud"; opening: 0.3 }
