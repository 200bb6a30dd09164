<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccessPassword</name>
    <message>
        <source>The password must have 1 to %1 characters.</source>
        <translation>비밀번호는 1~%1자여야 합니다.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>No access password is set.
Set one with the program zedizozeri-set-password, then try again.</source>
        <translation>접근 비밀번호가 설정되어 있지 않습니다.
프로그램 zedizozeri-set-password로 설정한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CalibrateApply</name>
    <message>
        <source>AdjustValues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please apply CRM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Reading Value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error(Difference) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  READ  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current +/- Correction Value in Device : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*CRM : Certified Reference Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateScaler</name>
    <message>
        <source>Scaler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the scale value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> means the value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>means the value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output value multiplied by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateSlop</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter the calibration parameters you know.
if you have no information, please close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nA/ppm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateSpan</name>
    <message>
        <source>Mannual Span Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter the calibration parameters you know.
if you have no information, please close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration gas ppm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateTempRange</name>
    <message>
        <source>AdjustTempRange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the sensor range to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you begin this process,
the previous correction values will be removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>DA Ridoziroru Log Window</source>
        <translation>DA Ridoziroru 로그 창</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>passwod</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Save Log File</source>
        <translation>로그 파일 저장</translation>
    </message>
    <message>
        <source>log Files (*.log)</source>
        <translation>로그 파일 (*.log)</translation>
    </message>
    <message>
        <source>save log file Error!</source>
        <translation>로그 파일 저장 오류!</translation>
    </message>
    <message>
        <source>Can&apos;t Open File</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>DA Ridoziroru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Command Delay</source>
        <translation>명령 지연</translation>
    </message>
    <message>
        <source>ZQ Device</source>
        <translation>ZQ 장치</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close ZQ Device</source>
        <translation>ZQ 장치 닫기</translation>
    </message>
    <message>
        <source>Reset ZQ Device</source>
        <translation>ZQ 장치 리셋</translation>
    </message>
    <message>
        <source>Auto Start the first device</source>
        <translation>첫 번째 장치 자동 시작</translation>
    </message>
    <message>
        <source>1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrowind Zedizozeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ZQ Series Devices were found.</source>
        <translation>ZQ 시리즈 장치를 찾았습니다.</translation>
    </message>
    <message>
        <source>Open device Error!</source>
        <translation>장치 열기 오류!</translation>
    </message>
    <message>
        <source>Can&apos;t opened the serial port:[</source>
        <translation>시리얼 포트를 열 수 없습니다:[</translation>
    </message>
    <message>
        <source>],serial no:[</source>
        <translation>],시리얼 번호:[</translation>
    </message>
    <message>
        <source>Timer Stop.</source>
        <translation>타이머 정지.</translation>
    </message>
    <message>
        <source>error! This device is not supported...</source>
        <translation>오류! 지원되지 않는 장치입니다...</translation>
    </message>
    <message>
        <source>error! This device is not supported.</source>
        <translation>오류! 지원되지 않는 장치입니다.</translation>
    </message>
</context>
<context>
    <name>PTermView</name>
    <message>
        <source>Font color</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>배경 색</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>DA Ridoziroru Passwod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ Devices</source>
        <translation>ZQ 장치</translation>
    </message>
</context>
<context>
    <name>ValueStyle</name>
    <message>
        <source>The device sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
