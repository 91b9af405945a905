ProbeScreen {}
